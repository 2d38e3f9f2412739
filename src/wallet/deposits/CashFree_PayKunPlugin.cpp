/*
 * Carries payments over the plugin bridge to the native payment object. Both init methods only
 * line up their texts for call, which fetches the plugin object when needed and invokes the method
 * by its name. A true result says that the call went through, not that anything was paid; the
 * outcome comes later through results.
 */
#include "wallet/deposits/CashFree_PayKunPlugin.h"

#include "shell/App.h"

namespace marvolt {

CashFree_PayKunPlugin::CashFree_PayKunPlugin(App& app) : bridge_(app.platform.plugins) {}

void CashFree_PayKunPlugin::GetInstance() {
    // A failed fetch leaves plugin_ null, so the next payment tries again.
    if (plugin_) return;
    try {
        const PluginValue instance = bridge_.callStatic(utilityClass, "getInstance", {});
        // A result of another type, such as a text, counts as no plugin: get_if gives null and
        // plugin_ stays empty.
        if (const auto* object = std::get_if<std::shared_ptr<PluginObject>>(&instance)) plugin_ = *object;
    } catch (const PluginError&) {
        // Without the plugin every payment through it fails quietly, as the plugin's own failures do.
    }
}

std::shared_ptr<PluginObject> CashFree_PayKunPlugin::activity() {
    // A null activity is not kept, so the next call asks for it again.
    if (!activity_) activity_ = bridge_.currentActivity();
    return activity_;
}

// The plugin receives the fifteen texts by position. As all of them are strings, two that are
// swapped would still compile.
bool CashFree_PayKunPlugin::initCashFreePayment(
    const QString& paymentMode, const QString& appId, const QString& isUpiIntent, const QString& isAmazonPay,
    const QString& isGpay, const QString& isPhonePe, const QString& Token, const QString& mFullName,
    const QString& mPhone, const QString& mEmail, const QString& mOrderId, const QString& mCurrencty,
    const QString& mAmountToPay, const QString& paymentMethods, const QString& payment_notify) {
    return call("initCashFreePayment",
                {paymentMode, appId, isUpiIntent, isAmazonPay, isGpay, isPhonePe, Token, mFullName, mPhone,
                 mEmail, mOrderId, mCurrencty, mAmountToPay, paymentMethods, payment_notify});
}

bool CashFree_PayKunPlugin::initPaykunPayment(const QString& merchant_id, const QString& access_token,
                                              const QString& customer_name, const QString& customer_email,
                                              const QString& customer_phone, const QString& product_name,
                                              const QString& order_no, const QString& amount,
                                              const QString& isLive) {
    return call("initPaykunPayment", {merchant_id, access_token, customer_name, customer_email,
                                      customer_phone, product_name, order_no, amount, isLive});
}

bool CashFree_PayKunPlugin::call(const QString& method, PluginArguments texts) {
    GetInstance();
    // Checked first, so that without the plugin no activity is fetched and no listener made.
    if (!plugin_) return false;
    // A new listener for every payment.
    PluginArguments arguments{activity(),
                              std::make_shared<PluginListener>(listenerInterface, results.receiver())};
    // The texts follow the activity and the listener, in the order given: the nine of
    // initPaykunPayment make eleven arguments.
    std::move(texts.begin(), texts.end(), std::back_inserter(arguments));
    try {
        plugin_->call(method, arguments);
        return true;
    } catch (const PluginError&) {
        // Nothing of the call is logged: it holds the order's token.
        return false;
    }
}

} // namespace marvolt
