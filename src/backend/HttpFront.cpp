#include "backend/HttpFront.h"

#include "backend/Backend.h"
#include "wire/WebSocketLink.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

namespace marvolt::backend {
namespace {

/// Room for a sign-up with its picture.
constexpr qint64 largestRequest = 20 * 1024 * 1024;

/// Qt's server would buffer a request of any size, so this cuts off a peer that sends too much unanswered.
class BoundedListener final : public QTcpServer {
    void incomingConnection(qintptr descriptor) override {
        auto* const socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const auto unanswered = std::make_shared<qint64>();
        connect(socket, &QIODevice::bytesWritten, socket, [unanswered] { *unanswered = 0; });
        connect(socket, &QIODevice::readyRead, socket, [socket, unanswered] {
            *unanswered += socket->bytesAvailable();
            if (*unanswered > largestRequest) socket->abort();
        });
        addPendingConnection(socket);
    }
};

} // namespace

quint16 HttpFront::open(quint16 port) {
    auto listener = std::make_unique<BoundedListener>();
    if (!listener->listen(QHostAddress::LocalHost, port)) return 0;
    const quint16 opened = listener->serverPort();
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
    if (request.value("upgrade").toLower() == "websocket") return true; // Qt goes on with the handshake.

    HttpRequest incoming{request.method() == QHttpServerRequest::Method::Post ? "POST" : "GET",
                         request.url()};
    for (const auto& [name, value] : request.headers()) incoming.headers[name.toLower()] = value;
    incoming.body = request.body();

    const HttpResponse response = backend_->answer(incoming);
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    responder.writeHeader("Content-Type", response.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    for (const auto& [name, value] : response.headers.asKeyValueRange()) responder.writeHeader(name, value);
    responder.writeBody(response.body);
    return true;
}

} // namespace marvolt::backend
