/*
 * Starts a PayU payment through the platform's plugin and settles its result. AddMoney keeps the
 * purchase's tracking data in the app-wide PayUResults, builds the plugin's objects and starts the
 * payment; the plugin later answers through a listener, and PayUResponse picks the handler by
 * method name. The handlers rely on the transaction id in the preferences, which this class only
 * reads and removes: while it is there the payment counts as open, and removing it closes the
 * payment.
 */
#include "wallet/deposits/PayUPluginIntegration.h"

#include "lobby/TitleScreen.h"

namespace marvolt {

PayUPluginIntegration::PayUPluginIntegration(TitleScreen& lobby)
    : LobbyConcern(lobby),
      receiver_(std::make_shared<PluginListener::Receiver>(
          [this](const QString& method, const PluginArguments& arguments) {
              PayUResponse(method, arguments);
          })) {
    // AddMoney gives the plugin the relay's receiver and not this one, so results reach this
    // object only through this attachment.
    app_.service<PayUResults>().attach(receiver_);
}

std::shared_ptr<PluginObject> PayUPluginIntegration::CreatePaymentParams(
    const QString& productinfo, const QString&, const QString& txnid, const QString& firstname,
    const QString& email, int amount, const QString& appName, const QString& isProduction, const QString& key,
    const QString& surl, const QString& furl, const QString& udf1, const QString& udf2, const QString& udf3,
    const QString& udf4, const QString& udf5, const QString& encs) {
    // The stored number serves twice, as "phone" and as the second half of "userCredentials", so
    // the two cannot differ.
    const QString phone = defaults_.PHONE.get();
    auto parameters = bridge_.construct(parametersClass);
    // Every value is set as text: an amount of 250 goes in as "250". With key "K" and phone "98",
    // "userCredentials" becomes "K:98".
    for (const auto& [field, value] :
         std::initializer_list<std::pair<const char*, QString>>{{"productInfo", productinfo},
                                                                {"phone", phone},
                                                                {"transactionId", txnid},
                                                                {"firstName", firstname},
                                                                {"email", email},
                                                                {"amount", QString::number(amount)},
                                                                {"appName", appName},
                                                                {"udf1", udf1},
                                                                {"udf2", udf2},
                                                                {"udf3", udf3},
                                                                {"udf4", udf4},
                                                                {"udf5", udf5},
                                                                {"surl", surl},
                                                                {"furl", furl},
                                                                {"productionEnv", isProduction},
                                                                {"merchantKey", key},
                                                                {"salt", encs},
                                                                {"userCredentials", key + ':' + phone}})
        parameters->set(field, value);
    return parameters;
}

void PayUPluginIntegration::AddMoney(const QString& productinfo, const QString& phone, const QString& txnid,
                                     const QString& firstname, const QString& email, int amount,
                                     const QString& appName, const QString& isProduction, const QString& key,
                                     const QString& surl, const QString& furl, const QString& udf1,
                                     const QString& udf2, const QString& udf3, const QString& udf4,
                                     const QString& udf5, const QString& encs) {
    // Copied before the plugin starts, so that the purchase is in place whenever the result comes,
    // even in a lobby built later. It replaces whatever an earlier payment left there.
    app_.service<PayUResults>().purchase = {txnid, lobby_.appsFlyerData, lobby_.fbdata};
    try {
        const auto activity = bridge_.currentActivity();
        const auto manager = bridge_.construct(managerClass);
        const auto parameters =
            CreatePaymentParams(productinfo, phone, txnid, firstname, email, amount, appName, isProduction,
                                key, surl, furl, udf1, udf2, udf3, udf4, udf5, encs);
        // The relay's receiver outlives a single lobby; with receiver_ here, the result would be
        // tied to the lobby that began the payment.
        const auto listener =
            std::make_shared<PluginListener>(listenerInterface, app_.service<PayUResults>().receiver());
        manager->call("startPayment", {activity, parameters, listener});
    } catch (const PluginError&) {
        // The parameters hold the merchant's key and hash, so nothing of them is logged. The payment never
        // began: it is reported as the plugin's own errors are.
        onError("The payment could not be started.");
    }
}

void PayUPluginIntegration::AddMoney_old(int) {
    try {
        bridge_.construct(managerClass);
    } catch (const PluginError&) {
        // The older way reports nothing either way.
    }
}

// The names must match the plugin's callbacks exactly; a call with another name is ignored.
void PayUPluginIntegration::PayUResponse(const QString& method, const PluginArguments& arguments) {
    if (method == "onPaymentSuccess") return onPaymentSuccess();
    if (method == "onPaymentFailure") return onPaymentFailure();
    if (method == "onPaymentCancel") {
        // A missing argument, or one that is not a bool, counts as false. The cancel is reported
        // either way.
        const auto* initiated = arguments.empty() ? nullptr : std::get_if<bool>(&arguments.front());
        return onPaymentCancel(initiated && *initiated);
    }
    if (method == "onError") {
        // Without a text argument the error is still reported, with an empty remark.
        const auto* error = arguments.empty() ? nullptr : std::get_if<QString>(&arguments.front());
        return onError(error ? *error : QString());
    }
}

void PayUPluginIntegration::onPaymentSuccess() {
    // Comes before the id is looked at, so the balances are read again even for a repeated
    // success.
    lobby_.RefreshData();
    // The stored id makes the purchase count once, however often the plugin says so.
    const QString txnid = storedTxnid();
    if (txnid.isEmpty()) return;
    std::optional<PayUResults::Purchase>& purchase = app_.service<PayUResults>().purchase;
    // The kept purchase is used only if it belongs to the stored id. With "T1" in both, the data
    // copied at the start is raised; with "T2" stored and "T1" kept, or nothing kept, the current
    // lobby's data is raised instead.
    const bool known = purchase && purchase->txnid == txnid;
    app_.service<AppsFlyerEventController>().PurchaseComplete.raise(known ? purchase->attribution
                                                                          : lobby_.appsFlyerData);
    app_.service<FacebookEventController>().PurchaseComplete.raise(known ? purchase->appEvents
                                                                         : lobby_.fbdata);
    // Must follow both events, which read from the purchase. Removing the id then makes a second
    // success stop at the empty check above.
    purchase.reset();
    forgetTxnid();
}

void PayUPluginIntegration::onPaymentFailure() {
    lobby_.RefreshData();
    // No report goes to the server here, unlike after a cancel or an error; the id is simply
    // dropped, so a later success raises no purchase event.
    forgetTxnid();
}

void PayUPluginIntegration::onPaymentCancel(bool) {
    Payment_Cancel_Or_Error("C", "Usercancelled from app side");
}

// Also reached from AddMoney when the plugin could not be started, so both cases are reported with
// "F" and show the same message.
void PayUPluginIntegration::onError(const QString& errorResponse) {
    Payment_Cancel_Or_Error("F", errorResponse);
}

// Both texts are taken by value, because the routine goes on after its caller's references may
// have ended.
Routine PayUPluginIntegration::Payment_Cancel_OR_Error_Process(QString status, QString remark) {
    // Read before the wait, to be compared afterwards: if "T1" was reported and "T2" is stored by
    // then, "T2" stays.
    const QString txnid = storedTxnid();
    co_await api_.post("payu-response", {{"txnid", txnid}, {"status", status}, {"remark", remark}});
    // Runs once the wait is over, without looking at the reply. Any status other than "C" shows
    // the error text.
    if (status == "C")
        app_.warning.Show("Payment Cancel", "You cancelled the transaction.");
    else
        app_.warning.Show("Error..!", "Something went wrong please try again.");
    // A payment set up while the report was on its way keeps its own id.
    if (storedTxnid() == txnid) forgetTxnid();
}

QString PayUPluginIntegration::storedTxnid() const {
    return app_.prefs.getString(txnidKey);
}

void PayUPluginIntegration::forgetTxnid() {
    // Without a stored id there is nothing to change, so the preferences are not written.
    if (!app_.prefs.hasKey(txnidKey)) return;
    app_.prefs.deleteKey(txnidKey);
    app_.prefs.save();
}

} // namespace marvolt
