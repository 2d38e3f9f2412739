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

#include <cstring>

#include <sys/socket.h>

namespace marvolt::backend {
namespace {

/// Whether `bytes`, the start of what a connection sent, hold a whole request: its head and as much body as
/// the head announces.
bool holdsWholeRequest(const QByteArray& bytes, qint64 received) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0) return false;
    const QByteArray head = bytes.first(headEnd).toLower();
    const qsizetype length = head.indexOf("\r\ncontent-length:");
    if (length < 0) return !head.contains("\r\ntransfer-encoding:");
    const qsizetype value = length + static_cast<qsizetype>(std::strlen("\r\ncontent-length:"));
    bool isNumber = false;
    const qint64 body = head.mid(value, head.indexOf("\r\n", value) - value).trimmed().toLongLong(&isNumber);
    return isNumber && received >= headEnd + 4 + body;
}

} // namespace

/// Qt's server would keep any connection for ever and buffer a request of any size. This listener cuts off a
/// peer that sends too much, or too slowly, or nothing for too long, holds what all unfinished requests keep
/// together to a size, and holds the connections to a number. At the limit a new connection is let in and
/// another makes way: first one that idles between requests with its answer sent, then one that has not yet
/// brought a whole request, the longest open first, and last one that has. A client that sends its request at
/// once is therefore served however many connect only to hold a place. A connection that becomes a WebSocket
/// leaves its care, since the game server and the room relay keep their own time; they have a limit of their
/// own.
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
            found->second = {.since = now(), .served = true};
    }
    /// The socket carries a WebSocket now.
    void release(QTcpSocket* socket) {
        watched_.erase(socket);
        socket->disconnect(this);
    }

private:
    /// Room for a sign-up with the largest picture that is kept.
    static constexpr qint64 largestRequest = 8 * 1024 * 1024;
    /// What all the requests under way may hold together; past it the one that began first is cut off.
    static constexpr qint64 mostUnanswered = 16 * 1024 * 1024;
    /// How much of a request's beginning is looked at for its head.
    static constexpr qsizetype longestHead = 16 * 1024;

    struct Watch {
        /// Since the connection opened or its last answer; then since the first byte of a request that has
        /// not been answered yet, with `requesting` set.
        Seconds since = 0;
        bool requesting = false;
        /// Whether a request of this connection has been answered.
        bool served = false;
        /// Whether the request under way has come whole.
        bool whole = false;
        qint64 unanswered = 0;
        QByteArray head = {};
    };

    void incomingConnection(qintptr descriptor) override {
        if (std::cmp_greater_equal(watched_.size(), settings_.mostConnections)) makeRoom();
        auto* const socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // A busy server accepts many connections before it reads from any; one whose whole request is waiting
        // already is not to make way for those that come after it.
        QByteArray waiting(longestHead, Qt::Uninitialized);
        const auto peeked =
            ::recv(static_cast<int>(descriptor), waiting.data(), waiting.size(), MSG_PEEK | MSG_DONTWAIT);
        watched_[socket] = {.since = now(),
                            .whole = peeked > 0 && holdsWholeRequest(waiting.first(peeked), peeked)};
        connect(socket, &QIODevice::readyRead, this, [this, socket] { received(socket); });
        connect(socket, &QObject::destroyed, this, [this, socket] { watched_.erase(socket); });
        connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { watched_.erase(socket); });
        addPendingConnection(socket);
    }

    void received(QTcpSocket* socket) {
        const auto found = watched_.find(socket);
        if (found == watched_.end() || !socket->isOpen()) return;
        Watch& watch = found->second;
        // A connection that has not been served keeps the time at which it opened, by which it makes way.
        if (!watch.requesting && watch.served) watch.since = now();
        watch.requesting = true;
        const qint64 arrived = socket->bytesAvailable();
        if (watch.head.size() < longestHead) watch.head += socket->peek(longestHead - watch.head.size());
        watch.unanswered += arrived;
        watch.whole = watch.whole || holdsWholeRequest(watch.head, watch.unanswered);
        if (watch.unanswered > largestRequest) return socket->abort();

        qint64 unanswered = 0;
        for (const auto& [other, its] : watched_) unanswered += its.unanswered;
        if (unanswered <= mostUnanswered) return;
        const auto first = std::ranges::min_element(watched_, {}, [](const auto& entry) {
            return std::pair(entry.second.unanswered == 0, entry.second.since);
        });
        first->first->abort();
    }

    void sweep() {
        std::vector<QTcpSocket*> expired;
        for (const auto& [socket, watch] : watched_) {
            const Seconds allowed = watch.requesting
                                        ? settings_.requestDeadline +
                                              static_cast<double>(watch.unanswered) / settings_.slowestUpload
                                    : watch.served ? settings_.idleConnection
                                                   : settings_.firstByteDeadline;
            if (now() - watch.since > allowed) expired.push_back(socket);
        }
        for (QTcpSocket* socket : expired) socket->abort();
    }

    void makeRoom() {
        // An answer that is still being sent counts as a request under way.
        const auto order = [](QTcpSocket* socket, const Watch& watch) {
            const bool idle = !watch.requesting && watch.served && socket->bytesToWrite() == 0;
            return std::pair(idle ? 0 : watch.whole || watch.served ? 2 : 1, watch.since);
        };
        const auto victim = std::ranges::min_element(watched_, [&](const auto& a, const auto& b) {
            return order(a.first, a.second) < order(b.first, b.second);
        });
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
    mostWebSockets_ = settings.mostWebSockets;
    bind(listener.release());
    return opened;
}

void HttpFront::serve(Backend& backend) {
    backend_ = &backend;
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        while (auto socket = nextPendingWebSocketConnection()) {
            const QString path = socket->requestUrl().path();
            socket->setParent(nullptr);
            // Past its limit a WebSocket is closed as soon as it is made, so that the open files last for the
            // plain requests.
            if (webSockets_ >= mostWebSockets_) {
                socket->abort();
                socket.release()->deleteLater();
                continue;
            }
            ++webSockets_;
            connect(socket.get(), &QObject::destroyed, this, [this] { --webSockets_; });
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
