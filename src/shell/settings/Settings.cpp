/*
 * Fills the settings in two steps that must run in order. `apply` copies the members of a JSON
 * file through a table of names, then `completeAddresses` derives the empty addresses from the
 * final `apiUrl` and checks them. Both stop at the first problem and return its text. What was
 * assigned before that stays assigned, so after a complaint the object may be half changed.
 */
#include "shell/settings/Settings.h"

#include "platform/Network.h"

#include <map>

namespace marvolt {
namespace {

using Member = std::variant<QString Settings::*, bool Settings::*>;

// A setting can be given in the file only if it is listed here; `apply` refuses other names. The
// table is built on the first call and then reused.
const std::map<QString, Member>& members() {
    static const std::map<QString, Member> table{
        {"apiUrl", &Settings::apiUrl},
        {"socketUrl", &Settings::socketUrl},
        {"roomsUrl", &Settings::roomsUrl},
        {"latencyProbeUrl", &Settings::latencyProbeUrl},
        {"tutorialVideoUrl", &Settings::tutorialVideoUrl},
        {"developerMode", &Settings::developerMode},
        {"sessionData", &Settings::sessionData},
        {"appIdentifier", &Settings::appIdentifier},
        {"appVersionName", &Settings::appVersionName},
        {"websiteUrl", &Settings::websiteUrl},
        {"storeUrl", &Settings::storeUrl},
        {"supportEmail", &Settings::supportEmail},
        {"attributionDevKey", &Settings::attributionDevKey},
        {"attributionAppId", &Settings::attributionAppId},
        {"pushAppId", &Settings::pushAppId},
        {"partnerUrl", &Settings::partnerUrl},
        {"partnerClientId", &Settings::partnerClientId},
        {"partnerRedirectUrl", &Settings::partnerRedirectUrl},
        {"packageUrl", &Settings::packageUrl},
        {"packageDigest", &Settings::packageDigest},
        {"integrityText", &Settings::integrityText},
        {"gatewayKey", &Settings::gatewayKey},
    };
    return table;
}

// The type of the member pointer picks the overload, and with it the JSON type that the file must
// supply.
void assign(QString& setting, const Json& value) {
    setting = value.string();
}

void assign(bool& setting, const Json& value) {
    setting = value.boolean();
}

QString webSocketBeside(const QString& apiUrl, const QString& path) {
    QUrl url = QUrl(apiUrl).resolved(path);
    url.setScheme(url.scheme() == "https" ? "wss" : "ws");
    return url.toString();
}

std::optional<QString> complaintAbout(const QString& what, const QString& address, const QString& scheme) {
    const QUrl url(address, QUrl::StrictMode);
    // Matching only the start lets "http" admit https and "ws" admit wss. Whether the unencrypted
    // form is allowed for this host is left to `isSafeToContact`.
    if (url.scheme().startsWith(scheme) && isSafeToContact(url)) return std::nullopt;
    return QString("The %1 address '%2' must begin with %3s://, or with %3:// for this machine.")
        .arg(what, address, scheme);
}

} // namespace

std::optional<QString> Settings::apply(const Json& file) {
    if (!file.isObject()) return "The settings file must hold one JSON object.";
    for (const auto& [name, value] : file.members()) {
        if (!members().contains(name)) return QString("There is no setting '%1'.").arg(name);
        try {
            std::visit([&](auto member) { assign(this->*member, value); }, members().at(name));
        } catch (const JsonError& error) {
            return QString("The setting '%1' is wrong: %2.").arg(name, error.what());
        }
    }
    // Tested after the loop, so that it covers the value from the file. `SecurePrefs::CustomMD5`
    // divides by the length of this text.
    if (integrityText.isEmpty()) return "The setting 'integrityText' must not be empty.";
    return std::nullopt;
}

std::optional<QString> Settings::completeAddresses() {
    if (auto complaint = complaintAbout("API", apiUrl, "http")) return complaint;
    // Without the final slash, a relative path resolved against the address would replace its last
    // segment: "login" would give "/login" instead of "/api/login". It comes before the latency
    // probe takes its copy.
    if (!apiUrl.endsWith('/')) apiUrl += '/';
    if (socketUrl.isEmpty()) socketUrl = webSocketBeside(apiUrl, "/socket.io/");
    if (roomsUrl.isEmpty()) roomsUrl = webSocketBeside(apiUrl, "/rooms");
    if (latencyProbeUrl.isEmpty()) latencyProbeUrl = apiUrl;
    if (tutorialVideoUrl.isEmpty())
        tutorialVideoUrl = QUrl(apiUrl).resolved(QUrl("/videos/tutorial.mp4")).toString();
    // The checks follow the filling in, so they cover derived addresses as well as given ones.
    if (auto complaint = complaintAbout("socket", socketUrl, "ws")) return complaint;
    // Asks for Engine.IO protocol 4 over a WebSocket from the start, without long polling. An
    // address that brings its own query is left as it is.
    if (!QUrl(socketUrl).hasQuery()) socketUrl += "?EIO=4&transport=websocket";
    if (auto complaint = complaintAbout("rooms", roomsUrl, "ws")) return complaint;
    if (auto complaint = complaintAbout("tutorial video", tutorialVideoUrl, "http")) return complaint;
    return complaintAbout("latency probe", latencyProbeUrl, "http");
}

QString Settings::defaultIntegrityText() {
    // The sentence has 89 characters, so five copies give 445, enough to cut 418 from. Preferences
    // are tagged with this exact text, so rewording it makes those stored under the default
    // unreadable.
    constexpr int length = 418;
    return QString(
               "4 tokens leave the yard on a 1 or a 6 and walk 57 cells past 8 stars to reach their home ")
        .repeated(5)
        .left(length);
}

} // namespace marvolt
