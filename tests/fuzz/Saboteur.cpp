/*
 * Puts itself between a phone and the server by replacing the network's responder and acceptor
 * with its own, which call the old ones. HTTP requests pass through exchange and socket messages
 * through pass, each spoiling a share set by rate and counting it in the tally under the name that
 * the message's kind gives. The network keeps pointers to the saboteur, so it must not move or die
 * while requests or links are in use.
 */
#include "fuzz/Saboteur.h"

#include "wire/SocketIoPacket.h"

namespace marvolt::fuzz {

/// Stands between the server and its end of a link.
class Saboteur::SpoilingLink final : public Link {
public:
    SpoilingLink(Saboteur& saboteur, std::unique_ptr<Link> inner)
        : saboteur_(saboteur), inner_(std::move(inner)) {
        messages_ = inner_->received.subscribe([this](const QString& message) {
            // Raising received may destroy this link, and with it alive_. The weak pointer lives
            // on the stack, so it can still be asked before the next message.
            const std::weak_ptr alive = alive_;
            for (const QString& each : saboteur_.pass("to server ", message)) {
                if (!alive.expired()) received.raise(each);
            }
        });
        end_ = inner_->closed.subscribe([this] { closed.raise(); });
    }

    void send(const QString& message) override {
        for (const QString& each : saboteur_.pass("to app ", message)) inner_->send(each);
    }

private:
    Saboteur& saboteur_;
    std::unique_ptr<Link> inner_;
    /// The server may drop the link at the first of two messages.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
    Subscription messages_;
    Subscription end_;
};

Saboteur::Saboteur(testing::MemoryNetwork& network, quint32 seed, Tally& tally)
    : server_(network.server), random_(seed), mutator_(seed + 1), tally_(tally) {
    network.server = [this](const HttpRequest& request) { return exchange(request); };
    // The old acceptor is copied into the lambda before the assignment; read later, it would be
    // this lambda and call itself.
    network.acceptor = [this, accept = network.acceptor](const QString& path, std::unique_ptr<Link> link) {
        accept(path, std::make_unique<SpoilingLink>(*this, std::move(link)));
    };
}

std::optional<HttpResponse> Saboteur::exchange(HttpRequest request) {
    const QString path = request.url.path();
    // "/api/login" gives "login" and "/status/x" gives "status".
    const QString kind = path.startsWith("/api/") ? path.section('/', 2, 2) : path.section('/', 1, 1);
    if (kind.isEmpty()) return server_(request); // The latency meter reads nothing.

    // The spoiled requests come on top of the sound one, and their replies are discarded. At a
    // rate of 0.5 there is one on average; a rate of 1 would never leave the loop.
    while (request.method == "POST" && random_.chance(rate)) {
        ++tally_["request " + kind];
        server_(HttpRequest::post(request.url, mutator_.spoil(request.form())));
    }
    std::optional<HttpResponse> response = server_(request);
    if (response && random_.chance(rate)) {
        ++tally_["reply " + kind];
        response->body = mutator_.spoil(response->body);
    }
    return response;
}

QStringList Saboteur::pass(const QString& direction, const QString& message) {
    const QString kind = kindOf(message);
    const bool isKeepalive = kind.endsWith("ping") || kind.endsWith("pong");
    // At a rate of 0.2 a keepalive is spoiled once in a hundred times.
    if (kind.isEmpty() || !random_.chance(isKeepalive ? rate / 20 : rate)) return {message};

    QStringList arriving;
    for (int copies = random_.range(1, 5); copies > 0; --copies)
        arriving.append(mutator_.spoil(message.toUtf8()));
    tally_[direction + kind] += arriving.size();
    if (random_.chance(0.9)) arriving.insert(random_.range(0, 2), message);
    return arriving;
}

/// Empty for a frame that carries nothing to spoil.
QString Saboteur::kindOf(const QString& message) {
    const auto packet = SocketIoPacket::decode(message);
    if (!packet) return "room " + Json::parse(message.toUtf8()).at(0).textOr();
    // An acknowledgement carries an id but no name, so the name comes from the event that asked
    // for it, noted below when it passed.
    if (packet->type == SocketIoPacket::Type::Ack) return "answer " + requestByAckId_[*packet->ackId];
    if (packet->type != SocketIoPacket::Type::Event) return packet->data.isMissing() ? "" : "handshake";
    if (packet->ackId) requestByAckId_[*packet->ackId] = packet->data.at(0).string();
    return packet->data.at(0).string();
}

} // namespace marvolt::fuzz
