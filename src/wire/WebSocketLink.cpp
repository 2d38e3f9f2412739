#include "wire/WebSocketLink.h"

#include <QWebSocket>

namespace marvolt {

WebSocketLink::WebSocketLink(std::unique_ptr<QWebSocket> socket) : socket_(socket.release()) {
    socket_->setMaxAllowedIncomingMessageSize(longestMessage);
    socket_->setMaxAllowedIncomingFrameSize(longestMessage);

    // Queued, so that the events come in order and never inside a call to the socket.
    const auto forward = [this](auto signal, auto handler) {
        QObject::connect(socket_, signal, &receiver_, handler, Qt::QueuedConnection);
    };
    forward(&QWebSocket::connected, [this] { opened.raise(); });
    forward(&QWebSocket::textMessageReceived, [this](const QString& message) { received.raise(message); });
    forward(&QWebSocket::stateChanged, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState) closed.raise();
    });
    QObject::connect(socket_, &QWebSocket::bytesWritten, &receiver_,
                     [this](qint64 written) { unsent_ = std::max<qint64>(0, unsent_ - written); });
}

WebSocketLink::~WebSocketLink() {
    socket_->disconnect(&receiver_);
    socket_->close();
    delete socket_;
}

void WebSocketLink::send(const QString& message) {
    if (socket_->state() != QAbstractSocket::ConnectedState) return;
    unsent_ += socket_->sendTextMessage(message);
    // Handed to the system at once, so that only what a peer has left unread counts, and not what this end
    // has not yet come round to write while it answers a burst of requests.
    socket_->flush();
    if (unsent_ > mostUnsent) socket_->abort();
}

} // namespace marvolt
