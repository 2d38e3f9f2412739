/*
 * Finds the handler for a request's path and turns whatever it returns or throws into an HTTP
 * response. answer wraps route, so that exceptions from handlers and from reading the form become
 * JSON refusals with a fitting status.
 */
#include "backend/core/Router.h"

#include "backend/core/Database.h"

#include <QDebug>

namespace marvolt::backend {

Json reply(int status, const QString& message, Json data) {
    return Json::object({{"status", status}, {"message", message}, {"data", std::move(data)}});
}

HttpResponse jsonResponse(const Json& json, int status) {
    return {status, json.compact(), "application/json"};
}

// The cause goes to the log only; the client gets a general message that tells whether saving was
// what failed.
Json failure(const std::exception& error) {
    qWarning() << "A request failed:" << error.what();
    if (dynamic_cast<const UnsavedError*>(&error))
        return refusal("The server could not save that. Please try again in a while.");
    return refusal("The server could not do that. Please try again.");
}

HttpResponse Router::answer(const HttpRequest& request) const {
    try {
        return route(request);
    } catch (const JsonError&) {
        return jsonResponse(refusal("The request could not be read."), 400);
    } catch (const UnsavedError& error) {
        // Must stand before std::exception, from which UnsavedError derives, or a full disk would
        // be answered with 500 instead of 503.
        return jsonResponse(failure(error), 503);
    } catch (const std::exception& error) {
        return jsonResponse(failure(error), 500);
    }
}

HttpResponse Router::route(const HttpRequest& request) const {
    const QString path = request.url.path();
    // Exact paths come first, so a call wins over a page whose prefix also matches.
    if (const auto call = calls_.find(path); call != calls_.end()) {
        const auto& [answer, method] = call->second;
        return request.method == method ? jsonResponse(answer(request.form())) : notAllowed({method});
    }
    for (const auto& [prefix, page] : pages_) {
        // The first matching prefix decides, even when its methods rule the request out; later
        // ones are not tried.
        if (!path.startsWith(prefix)) continue;
        const auto& [answer, methods] = page;
        return methods.contains(request.method) ? answer(path.sliced(prefix.size()), request)
                                                : notAllowed(methods);
    }
    return jsonResponse(refusal("Not found."), 404);
}

HttpResponse Router::notAllowed(const QByteArrayList& methods) {
    HttpResponse response = jsonResponse(refusal("This method is not allowed here."), 405);
    response.headers["allow"] = methods.join(", ");
    return response;
}

} // namespace marvolt::backend
