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

class Router {
public:
    using Call = std::function<Json(const Form&)>;
    /// Gets the rest of the path, after the prefix.
    using Page = std::function<HttpResponse(const QString& rest, const HttpRequest&)>;

    /// A call of the API, at "/api/" followed by `name`.
    void api(const QString& name, Call call) { calls_["/api/" + name] = std::move(call); }
    /// Anything else: every path that begins with `prefix`.
    void page(const QString& prefix, Page page) { pages_[prefix] = std::move(page); }

    HttpResponse answer(const HttpRequest& request) const;

private:
    HttpResponse route(const HttpRequest& request) const;

    std::map<QString, Call> calls_;
    std::map<QString, Page> pages_;
};

} // namespace marvolt::backend
