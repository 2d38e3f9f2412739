/*
 * Fetches the "app_version" record and hands its parts out: the links and the update mode stay in
 * this object, while switches and contacts go to the lobby's balances and outreach. The same pass
 * decides which panels of the gate to show. The gate's update and download requests come back here
 * and use the links of the last applied record, so a record has to be applied before either of
 * them has a link to open.
 */
#include "lobby/core/LobbyConfiguration.h"

#include "lobby/TitleScreen.h"

namespace marvolt {

LobbyConfiguration::LobbyConfiguration(TitleScreen& lobby) : LobbyConcern(lobby) {
    listen(app_.checkInternet.updateRequested, [this] { Action_New_Version(); });
    listen(app_.checkInternet.downloadRequested, [this] { Action_Open_Web(); });
}

Routine LobbyConfiguration::read() {
    const Reply reply = co_await api_.get("app_version");
    if (!reply.succeeded()) co_return;
    // The record is read as a whole before anything is assigned, so `apply` works on a complete
    // configuration.
    if (const auto configuration = tryRead(reply.data(), AppConfiguration::read)) apply(*configuration);
}

void LobbyConfiguration::apply(const AppConfiguration& configuration) {
    CheckInternet& gate = app_.checkInternet;
    New_Json_Link = configuration.jsonLink;
    New_version_Link = configuration.apkLink;
    inAppUpdate = configuration.inAppUpdate;
    // The comparison is strict: with a VERSION of 12, a currentBuild of 12 shows nothing and 13
    // shows the panel.
    if (configuration.currentBuild > GameDefaults::VERSION) gate.VersionUI.show();

    lobby_.balances.applySwitches(configuration);
    lobby_.outreach.applyContacts(configuration);

    if (configuration.underMaintenance && !lobby_.ISDeveloperMode) {
        IsUndermaintenance = true;
        gate.UnderMaintanceUI.show();
        if (configuration.maintenanceNote) gate.txtUnderMaintMesssage.setText(*configuration.maintenanceNote);
    }
    if (isStoreApp() && configuration.isStoreBuild && configuration.storeVersionCode)
        lobby_.balances.PaymenntGetwaydata(static_cast<float>(*configuration.storeVersionCode), true);
    // Raised last, so that listeners find the links, balances and contacts already up to date.
    lobby_.configurationRead.raise(configuration);
}

bool LobbyConfiguration::isStoreApp() const {
    return app_.settings.appIdentifier == "com.kardel.marvoltgame";
}

void LobbyConfiguration::Action_New_Version() {
    tap();
    // This test comes first: with in-app updates off, even the store app is sent to the web link.
    if (!inAppUpdate) {
        reportUpdate("WebSite");
        openWebLink(New_version_Link);
    } else if (isStoreApp()) {
        reportUpdate("PlayStore");
        // The page is a relative address, so `resolved` puts it in place of whatever follows the
        // last slash in the path of storeUrl.
        const QUrl page("store/apps/details?id=" + app_.settings.appIdentifier);
        openAddress(QUrl(app_.settings.storeUrl).resolved(page));
    } else {
        reportUpdate("In-app Update");
        InAppUpdate::UpdateApp(app_, New_version_Link, New_Json_Link);
    }
}

void LobbyConfiguration::Action_Open_Web() {
    tap();
    openWebLink(New_version_Link);
}

void LobbyConfiguration::reportUpdate(const QString& type) {
    // The event carries the whole shared record, so the type must be in it before the raise.
    lobby_.appsFlyerData.updateType = type;
    app_.service<AppsFlyerEventController>().UpdateComplate.raise(lobby_.appsFlyerData);
}

void InAppUpdate::UpdateApp(App& app, const QString& Apk_Link, const QString& Json_Link) {
    app.platform.updater.checkInAppUpdate(Apk_Link, Json_Link);
}

} // namespace marvolt
