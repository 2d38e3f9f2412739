// Which handler answers which HTTP path, and the shape of an API reply.
#pragma once

#include "wire/Http.h"
#include "wire/Json.h"

#include <functional>
#include <map>

namespace marvolt::backend {

/// {"status", "message", "data"} in this order, since some replies are read by position.
Json reply(int status, const QString& message, Json data = Json::object());
inline Json success(const QString& message, Json data = Json::object()) {
    return reply(1, message, std::move(data));
}
inline Json refusal(const QString& message) {
    return reply(0, message);
}

HttpResponse jsonResponse(const Json& json, int status = 200);

/// The refusal for a call that failed on the server's side, and is logged.
Json failure(const std::exception& error);

class Router {
public:
    using Call = std::function<Json(const Form&)>;
    /// Gets the rest of the path, after the prefix.
    using Page = std::function<HttpResponse(const QString& rest, const HttpRequest&)>;

    /// A call of the API, at "/api/" followed by `name`, made with the method given; others get 405.
    void api(const QString& name, Call call, const QByteArray& method = "POST") {
        calls_["/api/" + name] = {std::move(call), method};
    }
    /// Anything else: every path that begins with `prefix`, with one of the methods given.
    void page(const QString& prefix, Page page, QByteArrayList methods = {"GET"}) {
        pages_[prefix] = {std::move(page), std::move(methods)};
    }

    HttpResponse answer(const HttpRequest& request) const;

private:
    HttpResponse route(const HttpRequest& request) const;
    static HttpResponse notAllowed(const QByteArrayList& methods);

    std::map<QString, std::pair<Call, QByteArray>> calls_;
    std::map<QString, std::pair<Page, QByteArrayList>> pages_;
};

} // namespace marvolt::backend
