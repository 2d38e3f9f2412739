// The backend's one loopback port, for both HTTP and WebSockets.
#pragma once

#include "backend/core/Settings.h"

#include <QAbstractHttpServer>

namespace marvolt::backend {

class Backend;
class ConnectionGuard;

class HttpFront final : public QAbstractHttpServer {
public:
    /// Gives the port, or 0 when it cannot be had. The settings limit the connections.
    quint16 open(quint16 port, const Settings& settings);
    /// To be called before the event loop runs.
    void serve(Backend& backend);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    Backend* backend_ = nullptr;
    ConnectionGuard* guard_ = nullptr;
    int webSockets_ = 0;
    int mostWebSockets_ = 0;
};

} // namespace marvolt::backend
