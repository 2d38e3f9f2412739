/*
 * Sends HTTP requests and opens web sockets, both only after `isSafeToContact` has agreed to the
 * address. `send` checks the first address and `begin` each redirect. The reply's signals then
 * drive the rest: the size limit, the progress and at last `done`, which gets either an error or a
 * status with its body.
 */
#include "platform/desktop/DesktopNetwork.h"

#include "wire/WebSocketLink.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSslSocket>
#include <QWebSocket>

namespace marvolt {
namespace {

HttpResponse responseOf(QNetworkReply& reply, qint64 sizeLimit) {
    // Errors below 200 are those of the connection; the others only restate the HTTP status.
    const bool broken = reply.error() != QNetworkReply::NoError && reply.error() < 200;
    // A host that is not found has error 3 and ends here, while a 404 has error 203 and goes on
    // with its status and body. An aborted reply ends here too.
    if (broken) return {.error = reply.errorString()};
    if (reply.bytesAvailable() > sizeLimit) return {.error = "The reply is too large"};
    return {.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            .body = reply.readAll(),
            .contentType = reply.rawHeader("content-type")};
}

} // namespace

DesktopNetwork::DesktopNetwork() {
    // With this policy a redirect waits until `redirectAllowed` is emitted, which `begin` does
    // once it has checked the target.
    manager_.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

Pending<HttpResponse> DesktopNetwork::send(HttpRequest request) {
    return Pending<HttpResponse>([this, request = std::move(request)](Clock& clock, auto done) {
        if (isWebAddress(request.url) && isSafeToContact(request.url)) return begin(request, std::move(done));
        // The refusal goes through the timeline, so the caller gets a subscription for it as for a
        // real request.
        return clock.timeline().after(0, [done] { done({.error = "The address is not allowed"}); });
    });
}

Subscription DesktopNetwork::begin(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    QNetworkRequest outgoing(request.url);
    for (const auto& [name, value] : request.headers.asKeyValueRange()) outgoing.setRawHeader(name, value);
    // All requests share the manager, so the proxy is set anew before each one.
    manager_.setProxy(isLoopback(request.url) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);
    QNetworkReply* const reply =
        request.method == "POST" ? manager_.post(outgoing, request.body) : manager_.get(outgoing);

    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (!isSafeToContact(target)) return reply->abort();
        Q_EMIT reply->redirectAllowed();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, limit = request.sizeLimit] {
        // Nothing reads the body before the end, so the bytes available are all that have come so
        // far, and a large reply is stopped midway.
        if (reply->bytesAvailable() > limit) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [tell = request.onProgress](qint64 come, qint64 total) {
                         // The total is -1 when the server does not give a length, and then no
                         // progress is told. 50 bytes of 200 give 0.25.
                         if (tell && total > 0) tell(static_cast<double>(come) / static_cast<double>(total));
                     });
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [reply, limit = request.sizeLimit, done = std::move(done)] { done(responseOf(*reply, limit)); });

    return Subscription([reply = QPointer(reply)] {
        if (!reply) return;
        // Cuts the connections made in `begin`, so `done` is not called after a cancellation. The
        // deletion is put off because this may run inside one of the reply's own signals.
        reply->disconnect(reply);
        reply->deleteLater();
    });
}

void DesktopNetwork::prepare() {
    QSslSocket::supportsSsl();
}

std::unique_ptr<Link> DesktopNetwork::dial(const QUrl& url) {
    auto socket = std::make_unique<QWebSocket>();
    // Taken before the move, since the link owns the socket from then on.
    QWebSocket& dialling = *socket;
    auto link = std::make_unique<WebSocketLink>(std::move(socket));
    if (isLoopback(url)) dialling.setProxy(QNetworkProxy::NoProxy);
    // For a refused address nothing is opened, and the socket's signal reports it as unconnected.
    if (isSafeToContact(url))
        dialling.open(url);
    else
        Q_EMIT dialling.stateChanged(QAbstractSocket::UnconnectedState);
    return link;
}

} // namespace marvolt
