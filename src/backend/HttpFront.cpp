#include "backend/HttpFront.h"

#include "backend/Backend.h"
#include "backend/RequestHead.h"
#include "wire/WebSocketLink.h"

#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <sys/socket.h>

namespace marvolt::backend {

/// Qt's server would keep any connection for ever and buffer a request of any size. This listener cuts off a
/// peer that sends too much, or too slowly, or nothing for too long, holds what all unfinished requests keep
/// together to a size, and holds the connections to a number. At the limit a new connection is let in and
/// another makes way: first one that idles between requests with its answer sent, then one that has not yet
/// brought a whole request, the longest open first, and last one that has. A client that sends its request at
/// once is therefore served however many connect only to hold a place. A connection that becomes a WebSocket
/// leaves its care, since the game server and the room relay keep their own time; they have a limit of their
/// own.
///
/// A new connection reaches Qt's server only once the head of its first request has come and reads as
/// HTTP/1.1 has it, so that what connects only to hold a place costs no more than its socket; a head that
/// does not is answered 400 here. Later heads of the same connection are read here too, before Qt acts on
/// them.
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
            found->second = {.since = now(), .served = true, .handedOver = true};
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
    /// How much of a request's beginning is looked at for its head: enough to see that it is too long.
    static constexpr qsizetype headRoom = longestRequestHead + 1;
    /// The connections taken in one turn of the event loop.
    static constexpr int takenPerTurn = 64;
    /// Qt's own number of connections that may wait for its server.
    static constexpr int waitingAtMost = 30;

    struct Watch {
        /// Since the connection opened or its last answer; then since the first byte of a request that has
        /// not been answered yet, with `requesting` set.
        Seconds since = 0;
        bool requesting = false;
        /// Whether a request of this connection has been answered.
        bool served = false;
        /// Whether the request under way has come whole.
        bool whole = false;
        /// Whether Qt's server has the connection; until then nothing reads from it, and all that it sent
        /// waits in the socket.
        bool handedOver = false;
        /// Set while Qt's server is first told of what waits, which this listener has seen already.
        bool handingOver = false;
        /// Whether the connection has been refused, and now only waits for its peer to close it.
        bool refused = false;
        qint64 unanswered = 0;
        QByteArray head = {};
    };

    void incomingConnection(qintptr descriptor) override {
        if (++takenThisTurn_ == takenPerTurn) waitForTheNextTurn();
        if (std::cmp_greater_equal(watched_.size(), settings_.mostConnections)) makeRoom();
        auto* const socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // A busy server accepts many connections before it reads from any; one whose whole request is waiting
        // already is not to make way for those that come after it.
        QByteArray waiting(headRoom, Qt::Uninitialized);
        const auto peeked =
            ::recv(static_cast<int>(descriptor), waiting.data(), waiting.size(), MSG_PEEK | MSG_DONTWAIT);
        const auto head = peeked > 0 ? readRequestHead(waiting.first(peeked)) : std::nullopt;
        watched_[socket] = {.since = now(), .whole = head && head->holdsWholeRequest(peeked)};
        connect(socket, &QIODevice::readyRead, this, [this, socket] { received(socket); });
        connect(socket, &QObject::destroyed, this, [this, socket] { watched_.erase(socket); });
        connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { closed(socket); });
    }

    /// Qt's listener takes connections for as long as there are any, and a flood that connects anew as fast
    /// as it is cut never lets it stop: no request would be read, no timer run and no closed socket deleted.
    /// So it stops after a number, as it does when as many wait for its server as it may keep, until the
    /// event loop has gone round once.
    void waitForTheNextTurn() {
        setMaxPendingConnections(0);
        QMetaObject::invokeMethod(
            this,
            [this] {
                takenThisTurn_ = 0;
                setMaxPendingConnections(waitingAtMost);
                resumeAccepting();
            },
            Qt::QueuedConnection);
    }

    void received(QTcpSocket* socket) {
        const auto found = watched_.find(socket);
        if (found == watched_.end() || !socket->isOpen() || found->second.handingOver) return;
        Watch& watch = found->second;
        if (watch.refused) return (void)socket->readAll();
        // A connection that has not been served keeps the time at which it opened, by which it makes way.
        if (!watch.requesting && watch.served) watch.since = now();
        watch.requesting = true;
        // Qt's server reads all that has come at each turn; before it has the connection, all waits unread.
        if (watch.handedOver) {
            if (watch.head.size() < headRoom) watch.head += socket->peek(headRoom - watch.head.size());
            watch.unanswered += socket->bytesAvailable();
        } else {
            watch.head = socket->peek(headRoom);
            watch.unanswered = socket->bytesAvailable();
        }
        const auto head = readRequestHead(watch.head);
        if (head && !head->refusal.isEmpty()) return refuse(socket, watch, head->refusal);
        watch.whole = watch.whole || (head && head->holdsWholeRequest(watch.unanswered));
        if (watch.unanswered > largestRequest) return socket->abort();
        if (head && !watch.handedOver) handOver(socket, watch);

        qint64 unanswered = 0;
        for (const auto& [other, its] : watched_) unanswered += its.unanswered;
        if (unanswered <= mostUnanswered) return;
        const auto first = std::ranges::min_element(watched_, {}, [](const auto& entry) {
            return std::pair(entry.second.unanswered == 0, entry.second.since);
        });
        first->first->abort();
    }

    void handOver(QTcpSocket* socket, Watch& watch) {
        watch.handedOver = true;
        addPendingConnection(socket);
        // Qt's server took the socket during this signal, and so does not hear it; it is told of what waits
        // now.
        watch.handingOver = true;
        Q_EMIT socket->readyRead();
        if (const auto found = watched_.find(socket); found != watched_.end())
            found->second.handingOver = false;
    }

    /// Answers 400 and ends the connection, before Qt's server reads any more of it. What the peer still
    /// sends is read and dropped until it closes, since a socket closed with bytes unread is reset, and a
    /// reset can lose the answer before the peer has read it.
    void refuse(QTcpSocket* socket, Watch& watch, const QString& message) {
        if (watch.handedOver) {
            disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
            connect(socket, &QIODevice::readyRead, this, [this, socket] { received(socket); });
            if (socket->isTransactionStarted()) socket->commitTransaction();
        }
        watch = {.since = now(), .handedOver = watch.handedOver, .refused = true};
        socket->readAll();
        socket->write(refusalAnswer(message));
        socket->flush();
        ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
    }

    void closed(QTcpSocket* socket) {
        const auto found = watched_.find(socket);
        if (found == watched_.end()) return;
        // Qt's server deletes the sockets that it has.
        if (!found->second.handedOver) socket->deleteLater();
        watched_.erase(found);
    }

    void sweep() {
        // A socket that has closed is let go here at the latest, whether or not this listener heard of it, so
        // that none stays counted against the connections.
        std::erase_if(watched_, [](const auto& entry) {
            const bool lost = entry.first->state() == QAbstractSocket::UnconnectedState;
            if (lost) entry.first->deleteLater();
            return lost;
        });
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
            const bool idle =
                watch.refused || (!watch.requesting && watch.served && socket->bytesToWrite() == 0);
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
    int takenThisTurn_ = 0;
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
/// More than the connections and WebSockets that the backend holds at once.
constexpr int listenQueue = 1024;

} // namespace

quint16 HttpFront::open(quint16 port, const Settings& settings) {
    auto listener = std::make_unique<ConnectionGuard>(settings);
    // A flood that reconnects as fast as it is cut fills a short queue of connections that wait to be taken,
    // and the kernel then drops a player's, who tries again only a second later.
    listener->setListenBacklogSize(listenQueue);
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
    // Qt keeps a request's body as long as its connection lasts, so one that brought a large body ends here;
    // and so does one whose client asks for it.
    const bool closes = incoming.body.size() > largeBody || asksToClose(incoming.headers.value("connection"));
    if (closes) responder.writeHeader("Connection", "close");
    responder.writeBody(response.body);
    // Sent at once: a peer that has half-closed its side is taken as gone by the socket as soon as it is read
    // again, and whatever has not been sent by then is dropped.
    socket->flush();
    guard_->answered(socket);
    if (closes) socket->disconnectFromHost();
    return true;
}

} // namespace marvolt::backend
