/*
 * Carries requests and links in memory, with each delay scheduled on the timeline. A request is
 * answered by a script or by `server`, and the answer comes back after two latencies. A dial makes
 * a `Pipe` with two `End`s, one for the app and one handed to `acceptor`; the ends own the pipe,
 * and the network only watches it. Whatever an end sends goes through `carry` and then `deliver`,
 * which keeps each direction in order.
 */
#include "support/MemoryNetwork.h"

#include <array>

namespace marvolt::testing {
namespace {

// "/api/login" gives "login"; a path outside "/api/" stays whole, with its leading slash.
QString apiPathOf(const HttpRequest& request) {
    const QString path = request.url.path();
    return path.startsWith("/api/") ? path.sliced(5) : path;
}

} // namespace

/// The wire between two ends. It lives as long as either of them.
class MemoryNetwork::Pipe : public std::enable_shared_from_this<Pipe> {
public:
    explicit Pipe(MemoryNetwork& owner) : network(&owner), timeline_(owner.timeline_) {}

    Link*& endAt(Direction direction) { return lanes_[static_cast<std::size_t>(direction)].end; }

    void carry(Direction direction, QString message) {
        if (network && network->tap && !broken_) network->tap(direction, message);
        if (!network || !network->online || broken_) return;
        if (network->filter && !network->filter(direction, message)) return;
        for (const QString& carried :
             network->rewrite ? network->rewrite(direction, message) : QStringList{message}) {
            deliver(direction, [this, direction, carried] {
                // The end is looked up on arrival, not on sending, because it may have gone or
                // been closed in between.
                Link* const end = endAt(direction);
                if (!end) return;
                if (network && network->arrival) network->arrival(direction, carried);
                end->received.raise(carried);
            });
        }
    }

    void tellClosed(Direction direction) {
        deliver(direction, [this, direction] {
            // Taking the end out of its lane first means that it hears of the closing once at
            // most, and receives nothing afterwards.
            if (Link* const end = std::exchange(endAt(direction), nullptr)) end->closed.raise();
        });
    }

    void snap() {
        broken_ = true;
        // The lanes are emptied before the closings are queued; the other way round, the closings
        // would be lost too.
        for (Lane& lane : lanes_) lane.underWay.clear();
        tellClosed(Direction::ToServer);
        tellClosed(Direction::ToApp);
    }

    void deliver(Direction direction, std::function<void()> arrive) {
        Lane& lane = lanes_[static_cast<std::size_t>(direction)];
        // A message sent at 1.0 with a latency of 3 arrives at 4.0. One sent at 2.0 with 0.01
        // would be due at 2.01, but waits until 4.0 so as not to overtake it.
        lane.lastArrival = std::max(lane.lastArrival, timeline_.now() + (network ? network->latency() : 0));
        lane.underWay.push_back(timeline_.at(lane.lastArrival, [this, &lane, arrive = std::move(arrive)] {
            // The arrival may destroy the last end and with it the last owner of this pipe, so the
            // pipe holds on to itself until the call is over.
            const auto self = shared_from_this();
            // This comes before the arrival, which may snap the pipe and empty the queue.
            lane.underWay.pop_front();
            arrive();
        }));
    }

    MemoryNetwork* network;

private:
    struct Lane {
        Link* end = nullptr;
        Seconds lastArrival = 0;
        std::deque<Subscription> underWay;
    };

    Timeline& timeline_;
    std::array<Lane, 2> lanes_;
    bool broken_ = false;
};

class MemoryNetwork::End final : public Link {
public:
    End(std::shared_ptr<Pipe> pipe, Direction inward)
        : pipe_(std::move(pipe)),
          inward_(inward),
          outward_(inward == Direction::ToApp ? Direction::ToServer : Direction::ToApp) {
        pipe_->endAt(inward_) = this;
    }

    ~End() override {
        pipe_->endAt(inward_) = nullptr;
        // An end that goes while the network is offline leaves the other side untold. Once the
        // network itself is gone, the closing is sent.
        if (!pipe_->network || pipe_->network->online) pipe_->tellClosed(outward_);
    }

    void send(const QString& message) override { pipe_->carry(outward_, message); }

private:
    const std::shared_ptr<Pipe> pipe_;
    const Direction inward_;
    const Direction outward_;
};

MemoryNetwork::MemoryNetwork(Timeline& timeline) : timeline_(timeline) {}

MemoryNetwork::~MemoryNetwork() {
    for (const auto& entry : pipes_) {
        // The server's ends can outlive the network, so their pipes must stop pointing to it.
        if (const auto pipe = entry.lock()) pipe->network = nullptr;
    }
}

Pending<HttpResponse> MemoryNetwork::send(HttpRequest request) {
    return Pending<HttpResponse>([this, request = std::move(request)](Clock&, auto done) {
        const QString path = apiPathOf(request);
        if (!path.isEmpty()) requests.push_back(request);

        // The server acts at once, so that a request counts even when its sender is gone before the answer.
        std::optional<HttpResponse> response = HttpResponse{.error = "No connection"};
        // Being offline goes before everything else, and a script before the server.
        if (online && scripts_.contains(path))
            response = scripts_.at(path);
        else if (online && server)
            response = server(request);
        // Withheld by the script or left open by the server: nothing is scheduled, so `done` is
        // never called.
        if (!response) return Subscription();
        return timeline_.after(latency() + latency(), [done, response] { done(*response); });
    });
}

std::unique_ptr<Link> MemoryNetwork::dial(const QUrl& url) {
    const auto pipe = std::make_shared<Pipe>(*this);
    std::erase_if(pipes_, [](const auto& entry) { return entry.expired(); });
    pipes_.push_back(pipe);

    auto appEnd = std::make_unique<End>(pipe, Direction::ToApp);
    if (!online || !acceptor) {
        // The caller still gets an end, and hears of the failure through `closed` after the
        // latency.
        pipe->snap();
        return appEnd;
    }
    // Queued before the acceptor runs, so that the app sees the link open before anything the
    // server sends at once. The pointer is plain because a shared one would make the pipe own
    // itself while this waits.
    pipe->deliver(Direction::ToApp, [wire = pipe.get()] {
        if (Link* const end = wire->endAt(Direction::ToApp)) end->opened.raise();
    });
    acceptor(url.path(), std::make_unique<End>(pipe, Direction::ToServer));
    return appEnd;
}

void MemoryNetwork::script(const QString& apiPath, const QByteArray& body, int status) {
    scripts_[apiPath] = HttpResponse{status, body};
}

void MemoryNetwork::withhold(const QString& apiPath) {
    // An empty entry still counts as a script, so the request does not fall through to the server.
    scripts_[apiPath] = std::nullopt;
}

std::vector<HttpRequest> MemoryNetwork::requestsTo(const QString& apiPath) const {
    std::vector<HttpRequest> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const HttpRequest& request) { return apiPathOf(request) == apiPath; });
    return found;
}

void MemoryNetwork::dropLinks() {
    for (const auto& entry : pipes_) {
        if (const auto pipe = entry.lock()) pipe->snap();
    }
}

} // namespace marvolt::testing
