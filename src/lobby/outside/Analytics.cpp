/*
 * Turns events raised by the app's flows into calls to the attribution and Facebook SDKs. Each
 * controller subscribes to its own events in its constructor, and each handler picks from the
 * record the few fields that its event needs. The attribution handlers share one path that logs
 * and sends, while the Facebook ones call the platform directly. Both controllers must exist
 * before an event is raised, or nobody is listening.
 */
#include "lobby/outside/Analytics.h"

#include "shell/App.h"

namespace marvolt {

AppsFlyerEventController::AppsFlyerEventController(App& app)
    : Owner(app.clock), app_(app), sdk_(app.platform.attribution) {
    // The controller passes itself as the receiver, so the SDK's conversion callbacks arrive at
    // its own overrides.
    sdk_.initialise(app.settings.attributionDevKey, app.settings.attributionAppId, *this);
    sdk_.start();
    sdk_.setDebugLogging(true);
    getAppsFlyerId();

    // The messaging token is passed on to the SDK, which uses it to track uninstalls.
    listen(app.platform.push.messagingTokenReceived,
           [this](const QString& token) { OnTokenReceived(token); });
    listen(LoginCompleted, [this](const AppsFlyerData& data) { OnLoginComplate(data); });
    listen(SignUpCompleted, [this](const AppsFlyerData& data) { OnSignUpComplate(data); });
    listen(UpdateComplate, [this](const AppsFlyerData& data) { OnUpdateComplate(data); });
    listen(InviteComplete, [this](const AppsFlyerData& data) { OnInviteComplete(data); });
    listen(ShareComplete, [this](const AppsFlyerData& data) { OnShareComplete(data); });
}

void AppsFlyerEventController::OnLoginComplate(const AppsFlyerData& data) {
    // `__func__` is taken here and not inside `report`, where it would name `report` for every
    // event.
    report(__func__, "af_login", {{"af_login", data.loginType}});
}

void AppsFlyerEventController::OnSignUpComplate(const AppsFlyerData& data) {
    report(__func__, "af_complete_registration", {{"af_registration_method", data.registerType}});
}

void AppsFlyerEventController::OnUpdateComplate(const AppsFlyerData& data) {
    report(__func__, "af_purchase", {{"af_update", data.updateType}});
}

void AppsFlyerEventController::OnInviteComplete(const AppsFlyerData& data) {
    report(__func__, "af_invite", {{"af_description", data.referralCode}});
}

void AppsFlyerEventController::OnShareComplete(const AppsFlyerData& data) {
    report(__func__, "af_share", {{"af_description", data.roomCode}, {"platform", "Marvolt"}});
}

// The values are taken by value so that they can be moved into the JSON object.
void AppsFlyerEventController::report(const char* handler, const QString& event, Json::Object values) {
    app_.log.write(handler);
    sdk_.sendEvent(event, Json::object(std::move(values)));
}

FacebookEventController::FacebookEventController(App& app) : Owner(app.clock), app_(app) {
    // Covers the start of the app; the listener below covers each return from a pause.
    activate();
    listen(app.platform.lifecycle.paused, [this](bool paused) {
        if (!paused) activate();
    });
    listen(SignUpCompleted, [this](const FacebookEventData& data) { LogCompleteRegistrationEvent(data); });
    listen(PurchaseComplete, [this](const FacebookEventData& data) { OnPurchaseComplete(data); });
}

void FacebookEventController::activate() {
    Platform& platform = app_.platform;
    // Activation needs an initialised SDK. The first call may have to initialise it and activate
    // in the callback; later ones can go straight through.
    if (platform.social.isInitialised()) return platform.appEvents.activateApp();
    // Captures the platform and not this controller, so the callback does not depend on the
    // controller's lifetime.
    platform.social.initialise([&platform] { platform.appEvents.activateApp(); });
}

void FacebookEventController::LogCompleteRegistrationEvent(const FacebookEventData& data) {
    app_.platform.appEvents.logEvent("fb_mobile_complete_registration", 1,
                                     Json::object({{"fb_registration_method", data.registrationMethod}}));
}

void FacebookEventController::OnPurchaseComplete(const FacebookEventData& data) {
    // The amount is reported in whole rupees: a purchaseAmount of 500 is logged as 500 INR.
    app_.platform.appEvents.logPurchase(data.purchaseAmount, "INR",
                                        Json::object({{"PaymentType", data.paymentType}}));
}

} // namespace marvolt
