#include "backend/HttpFront.h"

#include "backend/Backend.h"
#include "wire/WebSocketLink.h"

#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

namespace marvolt::backend {

/// Qt's server would keep any connection for ever and buffer a request of any size. This listener cuts off a
/// peer that sends too much, or too slowly, or nothing for too long, and holds the connections to a number:
/// at the limit the one that has been idle longest makes way for a new one, or, when none is idle, the one
/// whose request began first. A connection that becomes a WebSocket leaves its care, since the game server
/// and the room relay keep their own time.
class ConnectionGuard final : public QTcpServer {
public:
    explicit ConnectionGuard(const Settings& settings) : settings_(settings) {
        clock_.start();
        connect(&sweeper_, &QTimer::timeout, this, [this] { sweep(); });
        sweeper_.start(1000);
    }

    /// The socket's request has been answered: it is idle from now.
    void answered(QTcpSocket* socket) {
        if (const auto found = watched_.find(socket); found != watched_.end())
            found->second = {.idleSince = now()};
    }
    /// The socket carries a WebSocket now.
    void release(QTcpSocket* socket) {
        watched_.erase(socket);
        socket->disconnect(this);
    }

private:
    /// Room for a sign-up with its picture.
    static constexpr qint64 largestRequest = 20 * 1024 * 1024;

    struct Watch {
        /// Since the first byte of a request that has not been answered yet.
        std::optional<Seconds> requestSince;
        Seconds idleSince = 0;
        qint64 unanswered = 0;
    };

    void incomingConnection(qintptr descriptor) override {
        if (std::cmp_greater_equal(watched_.size(), settings_.mostConnections)) makeRoom();
        auto* const socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        watched_[socket] = {.idleSince = now()};
        connect(socket, &QIODevice::readyRead, this, [this, socket] { received(socket); });
        connect(socket, &QObject::destroyed, this, [this, socket] { watched_.erase(socket); });
        connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { watched_.erase(socket); });
        addPendingConnection(socket);
    }

    void received(QTcpSocket* socket) {
        const auto found = watched_.find(socket);
        if (found == watched_.end()) return;
        Watch& watch = found->second;
        if (!watch.requestSince) watch.requestSince = now();
        watch.unanswered += socket->bytesAvailable();
        if (watch.unanswered > largestRequest) socket->abort();
    }

    void sweep() {
        std::vector<QTcpSocket*> expired;
        for (const auto& [socket, watch] : watched_) {
            const Seconds allowed =
                settings_.requestDeadline + static_cast<double>(watch.unanswered) / settings_.slowestUpload;
            if (watch.requestSince ? now() - *watch.requestSince > allowed
                                   : now() - watch.idleSince > settings_.idleConnection)
                expired.push_back(socket);
        }
        for (QTcpSocket* socket : expired) socket->abort();
    }

    void makeRoom() {
        // Idle ones first, the longest idle; then the oldest request.
        const auto order = [](const Watch& watch) {
            return std::pair(watch.requestSince.has_value(), watch.requestSince.value_or(watch.idleSince));
        };
        const auto victim = std::ranges::min_element(
            watched_, [&](const auto& a, const auto& b) { return order(a.second) < order(b.second); });
        if (victim != watched_.end()) victim->first->abort();
    }

    Seconds now() const { return static_cast<double>(clock_.elapsed()) / 1000; }

    const Settings settings_;
    std::map<QTcpSocket*, Watch> watched_;
    QElapsedTimer clock_;
    QTimer sweeper_;
};

namespace {

QByteArray nameOf(QHttpServerRequest::Method method) {
    using enum QHttpServerRequest::Method;
    switch (method) {
    case Get: return "GET";
    case Put: return "PUT";
    case Delete: return "DELETE";
    case Post: return "POST";
    case Head: return "HEAD";
    case Options: return "OPTIONS";
    case Patch: return "PATCH";
    case Connect: return "CONNECT";
    case Trace: return "TRACE";
    default: return "UNKNOWN";
    }
}

/// Larger bodies than this are not kept between requests.
constexpr qint64 largeBody = 1024 * 1024;

} // namespace

quint16 HttpFront::open(quint16 port, const Settings& settings) {
    auto listener = std::make_unique<ConnectionGuard>(settings);
    if (!listener->listen(QHostAddress::LocalHost, port)) return 0;
    const quint16 opened = listener->serverPort();
    guard_ = listener.get();
    bind(listener.release());
    return opened;
}

void HttpFront::serve(Backend& backend) {
    backend_ = &backend;
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        while (auto socket = nextPendingWebSocketConnection()) {
            const QString path = socket->requestUrl().path();
            socket->setParent(nullptr);
            backend_->accept(path, std::make_unique<WebSocketLink>(std::move(socket)));
        }
    });
}

bool HttpFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (request.value("upgrade").toLower() == "websocket") {
        guard_->release(socket);
        return true; // Qt goes on with the handshake.
    }

    HttpRequest incoming{nameOf(request.method()), request.url()};
    for (const auto& [name, value] : request.headers()) incoming.headers[name.toLower()] = value;
    incoming.body = request.body();

    const HttpResponse response = backend_->answer(incoming);
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    responder.writeHeader("Content-Type", response.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    for (const auto& [name, value] : response.headers.asKeyValueRange()) responder.writeHeader(name, value);
    // Qt keeps a request's body as long as its connection lasts, so one that brought a large body ends here.
    const bool large = incoming.body.size() > largeBody;
    if (large) responder.writeHeader("Connection", "close");
    responder.writeBody(response.body);
    guard_->answered(socket);
    if (large) socket->disconnectFromHost();
    return true;
}

} // namespace marvolt::backend
