// The push-notification SDK, with the cloud messaging under it.
#pragma once

#include "engine/Event.h"
#include "wire/Json.h"

namespace marvolt {

class PushService {
public:
    struct Options {
        QString appId;
        QString deviceLogLevel;
        QString alertLevel;
        /// How a notification is shown that arrives while the app is in front.
        QString inFocusDisplay;
    };

    struct Notification {
        QString body;
        QString displayType = {};
        /// Missing when there is none.
        Json additionalData = {};
    };

    virtual ~PushService() = default;

    virtual void start(const Options& options) = 0;
    /// Empty until the service has registered the device.
    virtual QString subscriptionId() const = 0;
    virtual void sendTag(const QString& key, const QString& value) = 0;
    virtual void clearNotifications() = 0;

    Event<Notification> received;
    /// With the id of the action button that was pressed, which is empty when none was.
    Event<Notification, QString> opened;
    Event<QString> permissionChanged;
    Event<QString> messagingTokenReceived;
};

} // namespace marvolt
