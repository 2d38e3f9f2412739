// One device's network, in memory and on the timeline, with knobs for lag and loss.
#pragma once

#include "engine/Owner.h"
#include "platform/Network.h"
#include "wire/Json.h"

#include <map>

namespace marvolt::testing {

class MemoryNetwork final : public Network {
public:
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
    using Acceptor = std::function<void(const QString& path, std::unique_ptr<Link>)>;
    enum class Direction { ToServer, ToApp };

    explicit MemoryNetwork(Timeline& timeline);
    /// As when a process is killed: what was sent still arrives, and then the links close.
    ~MemoryNetwork() override;

    Pending<HttpResponse> send(HttpRequest request) override;
    std::unique_ptr<Link> dial(const QUrl& url) override;

    /// Answers this API path with this body from now on, in the server's place.
    void script(const QString& apiPath, const QByteArray& body, int status = 200);
    /// Never answers this API path.
    void withhold(const QString& apiPath);
    void unscript(const QString& apiPath) { scripts_.erase(apiPath); }
    std::vector<HttpRequest> requestsTo(const QString& apiPath) const;

    /// Breaks the open links, losing what is on its way. Both ends notice.
    void dropLinks();

    /// The other side. A responder that gives nothing leaves the request waiting for ever.
    Responder server;
    Acceptor acceptor;
    /// While false, requests and dials fail, and open links carry nothing without either end being told.
    bool online = true;
    /// Asked for every message. A link keeps its messages in order whatever this gives.
    std::function<Seconds()> latency = [] { return 0.01; };
    /// Sees every message of every link as it is sent, and may change it; false loses it.
    std::function<bool(Direction, QString& message)> filter;
    /// What the line carries in the place of a message that the filter let through, in order: nothing holds
    /// it back, and a message held back before may come out together with a later one.
    std::function<QStringList(Direction, const QString& message)> rewrite;
    /// Sees every message that an end writes, before the line carries or loses it.
    std::function<void(Direction, const QString& message)> tap;
    /// Sees every message that reaches its end, just before that end takes it.
    std::function<void(Direction, const QString& message)> arrival;

    /// Every request so far, without the latency meter's.
    std::vector<HttpRequest> requests;

private:
    class Pipe;
    class End;

    Timeline& timeline_;
    std::map<QString, std::optional<HttpResponse>> scripts_;
    std::vector<std::weak_ptr<Pipe>> pipes_;
};

} // namespace marvolt::testing
