// The way to the Cashfree payment plugin: one per running app, as the plugin object and the activity are
// fetched once and kept. Each payment gets a listener of its own, whose result goes to the add-money panel
// that is current when it comes, even when the lobby has been rebuilt since the payment began.
#pragma once

#include "platform/PluginBridge.h"

namespace marvolt {

class App;

class CashFree_PayKunPlugin {
public:
    static constexpr auto utilityClass = "CashFreeUtility";
    static constexpr auto listenerInterface = "PaymentInitListener";

    explicit CashFree_PayKunPlugin(App& app);

    void GetInstance();
    /// A call that the plugin refuses is swallowed: nothing is shown, and false comes back.
    bool initCashFreePayment(const QString& paymentMode, const QString& appId, const QString& isUpiIntent,
                             const QString& isAmazonPay, const QString& isGpay, const QString& isPhonePe,
                             const QString& Token, const QString& mFullName, const QString& mPhone,
                             const QString& mEmail, const QString& mOrderId, const QString& mCurrencty,
                             const QString& mAmountToPay, const QString& paymentMethods,
                             const QString& payment_notify);
    /// No flow reaches it.
    bool initPaykunPayment(const QString& merchant_id, const QString& access_token,
                           const QString& customer_name, const QString& customer_email,
                           const QString& customer_phone, const QString& product_name,
                           const QString& order_no, const QString& amount, const QString& isLive);

    /// Passes "onPaymentInit" with the result's JSON text, and "onActivityResult", on the main loop.
    PluginRelay results;
    /// The way to pay that the player chose for the payment under way, which its result depends on.
    QString gateway;

private:
    bool call(const QString& method, PluginArguments texts);
    std::shared_ptr<PluginObject> activity();

    PluginBridge& bridge_;
    std::shared_ptr<PluginObject> plugin_;
    std::shared_ptr<PluginObject> activity_;
};

} // namespace marvolt
