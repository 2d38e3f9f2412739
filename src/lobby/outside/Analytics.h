// The two services of the app that report moments of a player's life: attribution and Facebook app events.
// Flows raise their events, and never talk to the SDKs.
#pragma once

#include "engine/Owner.h"
#include "platform/services/Attribution.h"

namespace marvolt {

class App;

struct AppsFlyerData {
    QString registerType;
    QString loginType;
    QString roomCode;
    QString referralCode;
    QString updateType;
    /// The amount of a deposit, and its gateway.
    QString revanue;
    QString Content_Type;
};

struct FacebookEventData {
    int purchaseAmount = 0;
    QString registrationMethod = {};
    QString paymentType = {};
};

/// A service reports those that it cares about; raising another does nothing.
template <class Record>
struct PlayerMoments {
    Event<Record> LoginCompleted, SignUpCompleted, UpdateComplate, InviteComplete, ShareComplete,
        PurchaseComplete;
};

class AppsFlyerEventController final : public PlayerMoments<AppsFlyerData>,
                                       private Owner,
                                       private Attribution::ConversionReceiver {
public:
    explicit AppsFlyerEventController(App& app);

    QString getAppsFlyerId() { return sdk_.installId(); }

private:
    void OnLoginComplate(const AppsFlyerData& data);
    void OnSignUpComplate(const AppsFlyerData& data);
    void OnUpdateComplate(const AppsFlyerData& data);
    void OnInviteComplete(const AppsFlyerData& data);
    void OnShareComplete(const AppsFlyerData& data);
    void OnTokenReceived(const QString& token) { sdk_.setUninstallToken(token); }
    void report(const char* handler, const QString& event, Json::Object values);

    void onConversionDataSuccess(const QString& data) override { sdk_.log(__func__, data); }
    void onConversionDataFail(const QString& error) override { sdk_.log(__func__, error); }
    void onAppOpenAttribution(const QString& data) override { sdk_.log(__func__, data); }
    void onAppOpenAttributionFailure(const QString& error) override { sdk_.log(__func__, error); }

    App& app_;
    Attribution& sdk_;
};

class FacebookEventController final : public PlayerMoments<FacebookEventData>, private Owner {
public:
    explicit FacebookEventController(App& app);

private:
    void activate();
    void LogCompleteRegistrationEvent(const FacebookEventData& data);
    void OnPurchaseComplete(const FacebookEventData& data);

    App& app_;
};

} // namespace marvolt
