// Registers the device for push notifications, keeps its id, and answers an opened invitation.
#pragma once

#include "engine/Owner.h"
#include "platform/services/PushService.h"

namespace marvolt {

class App;

class PushManager : private Owner {
public:
    explicit PushManager(App& app);

    QString GetPushID() const { return sdk_.subscriptionId(); }
    /// The stored id. Without one, a phone asks the service and stores its answer; other devices have none.
    std::optional<QString> idForSignIn();

private:
    void log(const QString& what, const PushService::Notification& notification);
    void onOpened(const PushService::Notification& notification, const QString& button);

    App& app_;
    PushService& sdk_;
};

} // namespace marvolt
