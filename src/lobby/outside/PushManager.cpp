/*
 * Attaches its handlers to the push service, starts it and stores the subscription id, which the
 * sign-in reads back through idForSignIn. A notification is logged when it is received and again
 * when it is opened. An opened invitation that was answered by one of its two buttons also shows
 * the room in a toast.
 */
#include "lobby/outside/PushManager.h"

#include "shell/App.h"

namespace marvolt {

using Notification = PushService::Notification;

PushManager::PushManager(App& app) : Owner(app.clock), app_(app), sdk_(app.platform.push) {
    app.toast.Init();
    // The handlers are attached before the service starts, so that they also get what it raises
    // while starting.
    listen(sdk_.received, [this](const Notification& notification) { log("received", notification); });
    listen(sdk_.opened, [this](const Notification& notification, const QString& button) {
        onOpened(notification, button);
    });
    listen(sdk_.permissionChanged,
           [this](const QString& status) { app_.log.write("Push permission: " + status); });

    sdk_.start({.appId = app.settings.pushAppId,
                .deviceLogLevel = "verbose",
                .alertLevel = "none",
                .inFocusDisplay = "notification"});
    sdk_.sendTag("data", "data");
    // An id that is still empty here is stored as it is; idForSignIn asks again when it finds the
    // stored one empty.
    app.defaults.PUSHID.set(GetPushID());
    sdk_.clearNotifications();
}

std::optional<QString> PushManager::idForSignIn() {
    Stored<QString>& stored = app_.defaults.PUSHID;
    if (stored.get().isEmpty()) {
        // This test counts only while nothing is stored: any device that has an id returns it. A
        // phone may still return an empty string, if the service has no id to give.
        if (!app_.platform.device.facts().isPhone()) return std::nullopt;
        stored.set(GetPushID());
    }
    return stored.get();
}

void PushManager::log(const QString& what, const Notification& notification) {
    app_.log.write(
        QString("Notification %1: %2 (%3)").arg(what, notification.body, notification.displayType));
    if (!notification.additionalData.isPresent()) return app_.log.write("No additional data");
    app_.log.writeReply("Additional data: ", notification.additionalData.compact());
}

void PushManager::onOpened(const Notification& notification, const QString& button) {
    log("opened", notification);
    const Json& data = notification.additionalData;
    // For example, "method" as "join" and "room" as "R7" show R7 after "allow" or "deny"; any
    // other button or method ends with the log entry.
    if (data["method"] == "join" && (button == "allow" || button == "deny"))
        app_.toast.showToastOnUiThread(data["room"].textOr());
}

} // namespace marvolt
