// A link over a real WebSocket.
#pragma once

#include "wire/Link.h"

#include <QObject>

#include <memory>

class QWebSocket;

namespace marvolt {

class WebSocketLink final : public Link {
public:
    explicit WebSocketLink(std::unique_ptr<QWebSocket> socket);
    ~WebSocketLink() override;

    void send(const QString& message) override;

private:
    QWebSocket* socket_;
    QObject receiver_;
    /// Bytes handed to the socket that it has not yet written.
    qint64 unsent_ = 0;
};

} // namespace marvolt
