/*
 * Answers the app's request for its settings and serves the files of the media folder. Each
 * request starts from the built-in defaults, lays app_version.json over them and then completes
 * the links that are mere paths. Nothing is kept between requests, which is why an edited file
 * needs no restart.
 */
#include "backend/rest/RemoteConfiguration.h"

#include <QMimeDatabase>

namespace marvolt::backend {
namespace {

Json defaults() {
    return Json::object({
        {"value", 28},
        {"json_config", ""},
        {"apk_link", ""},
        {"upi_available", true},
        {"inappupdate", false},
        {"bank_available", true},
        {"isWalletButton", true},
        {"isBankButton", true},
        {"isUPIButton", true},
        {"snl", Json::object({{"status", true}, {"note", ""}})},
        {"support", Json::object({{"status", false}, {"link", ""}})},
        {"undermaintenance", "N"},
        {"note", ""},
        {"whatsapp_no", "+910000000000"},
        {"contact_email", "support@marvolt.example"},
        {"isPlaystoreBuild", false},
        {"version_code", 28},
        {"splashScreen", Json::object({{"status", false}, {"link", ""}})},
    });
}

} // namespace

RemoteConfiguration::RemoteConfiguration(Core& core) : core_(core) {
    core.router.api("", [](const Form&) { return success("The Marvolt backend is running."); }, "GET");
    core.router.api("app_version", [this](const Form&) { return success("App version", current()); }, "GET");
    core.router.page("/media/", [this](const QString& name, const HttpRequest&) { return media(name); });
}

Json RemoteConfiguration::current() const {
    Json configuration = defaults();
    // A missing file counts as an empty object, so the defaults stand without a warning.
    const Json overrides = Json::parse(readFile(core_.dataDir.filePath("app_version.json")).value_or("{}"));
    if (overrides.isObject()) {
        // Members are replaced whole, not merged: a "support" that holds only a "link" loses the
        // default "status" as well.
        for (const auto& [key, value] : overrides.members()) configuration.set(key, value);
    } else {
        qWarning("app_version.json does not hold a JSON object, and is ignored.");
    }

    // This runs after the overrides, so that their links are completed too. "/media/promo.png"
    // loses its slash and goes through addressOf; an empty link or a full address stays as it is.
    for (const char* key : {"support", "splashScreen"}) {
        Json section = configuration[key];
        const QString link = section["link"].textOr();
        if (link.startsWith('/'))
            configuration.set(key, section.set("link", core_.addressOf(link.sliced(1))));
    }
    return configuration;
}

HttpResponse RemoteConfiguration::media(const QString& name) const {
    const QDir folder(core_.dataDir.filePath("media"));
    // The name must be one that the folder itself lists as a file. One with a slash in it, such as
    // a path into a subfolder, matches nothing and gets a 404.
    const auto content =
        folder.entryList(QDir::Files).contains(name) ? readFile(folder.filePath(name)) : std::nullopt;
    if (!content) return jsonResponse(refusal("Not found."), 404);
    // The type is judged by the content, so a wrong file extension does no harm.
    return {200, *content, QMimeDatabase().mimeTypeForData(*content).name().toUtf8()};
}

} // namespace marvolt::backend
