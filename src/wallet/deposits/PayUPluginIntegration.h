// The PayU payment plugin: starting it with the set-up's parameters, and what the app does with each of its
// four ends. Success and failure re-read the balances; a cancel or an error is reported to the server and
// explained in the message box.
#pragma once

#include "lobby/core/LobbyConcern.h"
#include "lobby/outside/Analytics.h"
#include "platform/PluginBridge.h"

namespace marvolt {

/// The PayU plugin's results for the app's whole run: they go to the lobby that is current when they come.
/// The purchase of the payment under way is kept with them, as a lobby rebuilt while the payment ran knows
/// nothing of its amount or its gateway.
struct PayUResults : PluginRelay {
    explicit PayUResults(App&) {}

    struct Purchase {
        QString txnid;
        AppsFlyerData attribution;
        FacebookEventData appEvents;
    };
    std::optional<Purchase> purchase;
};

class PayUPluginIntegration : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(PayUPluginIntegration)

public:
    static constexpr auto managerClass = "com.paymentplugin.PaymentManager";
    static constexpr auto parametersClass = "com.paymentplugin.PaymentParams";
    static constexpr auto listenerInterface = "com.paymentplugin.PaymentResponseListener";
    /// The plain stored key of the payment under way.
    static constexpr auto txnidKey = "txnid";

    explicit PayUPluginIntegration(TitleScreen& lobby);

    /// `phone` is not used: the stored mobile number is.
    void AddMoney(const QString& productinfo, const QString& phone, const QString& txnid,
                  const QString& firstname, const QString& email, int amount, const QString& appName,
                  const QString& isProduction, const QString& key, const QString& surl, const QString& furl,
                  const QString& udf1, const QString& udf2, const QString& udf3, const QString& udf4,
                  const QString& udf5, const QString& encs);
    /// No flow reaches it.
    void AddMoney_old(int amount);

    /// Reports a cancel ("C") or an error ("F") of the payment under way.
    void Payment_Cancel_Or_Error(const QString& status, const QString& remark) {
        start(Payment_Cancel_OR_Error_Process(status, remark));
    }

    /// The plugin's parameter object.
    std::shared_ptr<PluginObject>
    CreatePaymentParams(const QString& productinfo, const QString& phone, const QString& txnid,
                        const QString& firstname, const QString& email, int amount, const QString& appName,
                        const QString& isProduction, const QString& key, const QString& surl,
                        const QString& furl, const QString& udf1, const QString& udf2, const QString& udf3,
                        const QString& udf4, const QString& udf5, const QString& encs);

private:
    Routine Payment_Cancel_OR_Error_Process(QString status, QString remark);
    void onPaymentSuccess();
    void onPaymentFailure();
    void onPaymentCancel(bool isTxnInitiated);
    void onError(const QString& errorResponse);
    /// The plugin's calls, on the main loop.
    void PayUResponse(const QString& method, const PluginArguments& arguments);

    QString storedTxnid() const;
    void forgetTxnid();

    PluginBridge& bridge_ = app_.platform.plugins;
    std::shared_ptr<PluginListener::Receiver> receiver_;
};

} // namespace marvolt
