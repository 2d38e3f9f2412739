/*
 * Sends all requests through exchange(), which adds the accept header, logs failures and looks for
 * an unauthorised status before it hands on the body. The public calls differ in method, bearer
 * token, logging of the body and form of the result.
 */
#include "shell/rest/RestClient.h"

#include "shell/App.h"
#include "shell/boot/SceneLoader.h"

namespace marvolt::RestClient {
namespace {

constexpr auto logPrefix = "[RestClient] ";
enum class LogBody { No, Yes };

HttpRequest authorised(HttpRequest request, const QString& token) {
    request.headers["authorization"] = "Bearer " + token.toUtf8();
    return request;
}

Task<QByteArray> exchange(App& app, HttpRequest request, LogBody logBody) {
    request.headers["accept"] = "application/json";
    const HttpResponse response = co_await app.platform.network.send(std::move(request));
    // A failed response is logged but not raised; its body is still parsed and returned, so
    // callers judge it by its content.
    if (!response.ok()) app.log.write(logPrefix + response.errorText());
    if (logBody == LogBody::Yes) app.log.writeReply(logPrefix, response.body);

    if (WebResponse::read(Json::parse(response.body)).IsUnauthorized()) Brelwick::SceneLoader::Logout(app);
    co_return response.body;
}

} // namespace

Task<QByteArray> Post(App& app, QUrl url, Form form) {
    // The body stays out of the log here; WebRepository, which uses this overload, writes it under
    // a prefix of its own.
    return exchange(app, HttpRequest::post(url, form), LogBody::No);
}

Task<QByteArray> Post(App& app, QUrl url, QString token, Form form) {
    return exchange(app, authorised(HttpRequest::post(url, form), token), LogBody::Yes);
}

Task<QByteArray> Get(App& app, QUrl url, QString token) {
    return exchange(app, authorised(HttpRequest::get(url), token), LogBody::Yes);
}

Task<WebResponse> Get(App& app, QUrl url) {
    co_return WebResponse::read(Json::parse(co_await exchange(app, HttpRequest::get(url), LogBody::Yes)));
}

} // namespace marvolt::RestClient
