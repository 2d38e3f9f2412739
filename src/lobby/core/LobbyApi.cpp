#include "lobby/core/LobbyApi.h"

#include "shell/App.h"

#include <QDebug>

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

// What did not come through is written to the window's log, whatever the developers' log is set to: the flow
// above tells the player, and this tells the one who reads the log afterwards. The path alone names the
// request, as the form may hold the session.
Task<Reply> LobbyApi::exchange(HttpRequest request) {
    const QString path = request.url.path();
    const HttpResponse response = co_await app_.platform.network.send(std::move(request));
    Reply reply = Reply::of(response);
    if (!response.ok())
        qWarning().noquote() << "No answer to" << path + ':' << response.errorText();
    else if (reply.empty())
        qWarning().noquote() << "The answer to" << path
                             << "holds no status:" << withoutSecrets(response.body);
    co_return reply;
}

} // namespace marvolt
