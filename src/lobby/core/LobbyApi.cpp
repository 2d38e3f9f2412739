#include "lobby/core/LobbyApi.h"

#include "shell/App.h"

namespace marvolt {

Reply Reply::of(const HttpResponse& response) {
    const Json json = Json::parse(response.body);
    const auto status = tryRead(json["status"], [](const Json& member) { return member.asInteger(); });
    return {status, json["message"].textOr(), json, !response.body.isEmpty()};
}

Task<Reply> LobbyApi::post(const QString& path, const Form& fields) {
    Form form{{"token", token()}};
    for (const Form::Field& field : fields.fields()) form.add(field.name, QString::fromUtf8(field.content));
    return postAsGuest(path, std::move(form));
}

Task<Reply> LobbyApi::postAsGuest(const QString& path, Form fields) {
    return send(path, withSessionData(std::move(fields)));
}

Task<Reply> LobbyApi::send(const QString& path, const Form& form) {
    return exchange(HttpRequest::post(app_.apiUrl(path), form));
}

Task<Reply> LobbyApi::get(const QString& path) {
    return exchange(HttpRequest::get(app_.apiUrl(path)));
}

QString LobbyApi::token() const {
    return app_.defaults.AUTH_KEY.get();
}

Form LobbyApi::withSessionData(Form form) const {
    if (app_.settings.developerMode) form.add("session-data", app_.defaults.SESSION_DATA);
    return form;
}

Task<Reply> LobbyApi::exchange(HttpRequest request) {
    co_return Reply::of(co_await app_.platform.network.send(std::move(request)));
}

} // namespace marvolt
