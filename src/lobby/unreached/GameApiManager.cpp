/*
 * Two routines, started separately, each send one request to the partner's address from the
 * settings and write the outcome to the same text. Neither waits for the other, so the later reply
 * is written last.
 */
#include "lobby/unreached/GameApiManager.h"

#include "shell/App.h"

namespace marvolt {
namespace {

constexpr auto errorPrefix = "Error  : ";

} // namespace

GameApiManager::GameApiManager(App& app) : Behaviour(app.clock), app_(app) {}

Routine GameApiManager::LoadRequerst(QString Url) {
    if (!Url.contains('?')) co_return;
    // For a query of code=abc&state=x the pieces are code, abc&state and x, and the second one cut
    // at the & gives abc. With state=x&code=abc the first piece is state, so the code stays empty
    // and nothing is sent.
    const QStringList pieces = Url.section('?', 1).split('=');
    const QString code = pieces.first() == "code" ? pieces.value(1).section('&', 0, 0) : QString();

    if (!code.isEmpty()) {
        const Settings& settings = app_.settings;
        const Form form{{"grant_type", "authorization_code"},
                        {"client_id", settings.partnerClientId},
                        {"code", code},
                        {"redirect_uri", settings.partnerRedirectUrl}};
        // Status 0 puts the error in place of the text. With another status, a refusal included,
        // the body is added below what the text already shows.
        const HttpResponse response = co_await app_.platform.network.send(
            HttpRequest::post(QUrl(settings.partnerUrl + "auth/token"), form));
        // The reply holds the partner's access token, which is not for the screen.
        text.setText(response.status == 0 ? errorPrefix + response.error
                                          : text.text() + "\nData : " + withoutSecrets(response.body));
    }
    co_await seconds(1);
}

Routine GameApiManager::GetProfile() {
    const HttpResponse response = co_await app_.platform.network.send(
        HttpRequest::get(QUrl(app_.settings.partnerUrl + "Profile/basicinfo")));
    text.setText(response.ok() ? "Prifole Info : " + QString::fromUtf8(response.body)
                               : errorPrefix + response.errorText());
}

} // namespace marvolt
