/*
 * Runs the add-money panel from the typed amount to the result of the payment.
 * OnAddMoneyButtonClick picks a routine by the name of the gateway; AddMoney and CashFree each
 * have the server set up the payment and then hand its data to their plugin. A Cashfree result
 * comes back through PaymentInitListener to onPaymentInit, which refreshes the lobby and, for UPI,
 * also posts the result to the server.
 */
#include "wallet/deposits/CashFree_PayU_UI.h"

#include "lobby/TitleScreen.h"
#include "wallet/ReplyData.h"
#include "wallet/deposits/PayUPluginIntegration.h"

namespace marvolt {
namespace {

constexpr auto invalidAmount = "Please Enter Valid Amount.";

/// What "payu-init" hands over, all of it or nothing.
struct PayUSetUp {
    // The order counts, since readPayUSetUp fills these members by position.
    QString productinfo, txnid, firstname, email, isProduction, key, surl, furl, udf1, udf2, udf3, udf4, udf5,
        encs;
    int amount = 0;
};

// A missing text comes through as empty; only the amount is checked. "500" gives 500, while "99.5"
// or a missing amount throws, which AddMoney sees as no set-up.
PayUSetUp readPayUSetUp(const Json& data) {
    PayUSetUp setUp{textOf(data, "productinfo"), textOf(data, "txnid"),        textOf(data, "firstname"),
                    textOf(data, "email"),       textOf(data, "isProduction"), textOf(data, "key"),
                    textOf(data, "surl"),        textOf(data, "furl"),         textOf(data, "udf1"),
                    textOf(data, "udf2"),        textOf(data, "udf3"),         textOf(data, "udf4"),
                    textOf(data, "udf5"),        textOf(data, "encs")};
    // An amount that is no whole number starts no payment at all, rather than one of 0.
    bool isNumber = false;
    setUp.amount = textOf(data, "amount").toInt(&isNumber);
    if (!isNumber) throw JsonError("the amount is no whole number");
    return setUp;
}

} // namespace

CashFree_PayU_UI::CashFree_PayU_UI(TitleScreen& lobby, PayUPluginIntegration& payU)
    : LobbyConcern(lobby),
      payU_(payU),
      cashFreeResults_(std::make_shared<PluginListener::Receiver>(
          [this](const QString& method, const PluginArguments& arguments) {
              PaymentInitListener(method, arguments);
          })) {
    // Fetched early, but a failure here is not final, because each payment tries again.
    cashFree_.GetInstance();
    // This panel is the one that woke last.
    cashFree_.results.attach(cashFreeResults_);
}

void CashFree_PayU_UI::Show() {
    // The options are the lobby's add-money sheet.
    open(PaymetOptionSelectCanvas);
    lobby_.balances.WalletAddUI.show();
}

// The name given here decides which routine the button starts later. Clearing both texts keeps an
// earlier visit's amount or error from showing.
void CashFree_PayU_UI::Show_AddMoney(const QString& PaymentGetwayaName) {
    tap();
    setPaymentGetwayaName(PaymentGetwayaName);
    addAmount.clear();
    message.clear();
    AddMoneyCanvas.show();
}

void CashFree_PayU_UI::Action_Close() {
    tap();
    Hide();
}

// Also closes the lobby's sheet that Show opened. It is apart from Action_Close so that the
// routines can close the panel without a tap.
void CashFree_PayU_UI::Hide() {
    PaymetOptionSelectCanvas.hide();
    lobby_.balances.WalletAddUI.hide();
    AddMoneyCanvas.hide();
}

void CashFree_PayU_UI::OnAddMoneyButtonClick() {
    tap();
    // A second press while the first request is under way would start another payment, so it is
    // dropped.
    if (setUp_.running()) return;
    const QString amount = addAmount.text();
    if (amount.isEmpty()) return message.setText(invalidAmount);

    const QString gateway = paymentGetwayaName();
    // The name "PayKun" leads to the PayU routine, not to the plugin's initPaykunPayment.
    if (gateway == "PayKun") {
        bool isNumber = false;
        const int value = amount.toInt(&isNumber);
        if (!isNumber) return message.setText(invalidAmount);
        if (value > highestPayUAmount)
            return message.setText("You can add maximum 10,000 in single transaction.");
        setUp_ = start(AddMoney(amount));
    } else if (gateway == "CashFree" || gateway == "UPI") {
        // Both names share one routine and differ only in the mode sent to the server. A name
        // outside these three starts nothing.
        setUp_ = start(CashFree(amount, gateway == "UPI" ? "upi" : "all"));
    }
}

// The amount is taken by value, because the click handler's own copy is gone once the coroutine
// first waits.
Routine CashFree_PayU_UI::AddMoney(QString addAmount) {
    showLoading();
    const Reply reply = co_await api_.send("payu-init", Form{{"token", api_.token()}, {"amount", addAmount}});
    hideLoading();

    if (reply.empty()) {
        notify(Constant::somethingWentWrong);
    } else if (reply.succeeded()) {
        const auto setUp = tryRead(reply.data(), readPayUSetUp);
        if (!setUp) {
            notify(Constant::somethingWentWrong);
            co_return Hide();
        }
        // The id is stored before the payment is handed over, so it is there under txnidKey
        // whatever happens in the meantime.
        app_.prefs.deleteKey(PayUPluginIntegration::txnidKey);
        app_.prefs.setString(PayUPluginIntegration::txnidKey, setUp->txnid);
        app_.prefs.save();

        lobby_.appsFlyerData.revanue = QString::number(setUp->amount);
        lobby_.appsFlyerData.Content_Type = "PayU";
        lobby_.fbdata.paymentType = "PayU";
        lobby_.fbdata.purchaseAmount = setUp->amount;
        payU_.AddMoney(setUp->productinfo, defaults_.PHONE.get(), setUp->txnid, setUp->firstname,
                       setUp->email, setUp->amount, "Marvolt", setUp->isProduction, setUp->key, setUp->surl,
                       setUp->furl, setUp->udf1, setUp->udf2, setUp->udf3, setUp->udf4, setUp->udf5,
                       setUp->encs);
    } else if (reply.status == 0) {
        notify(reply.message);
    } else {
        // Neither a success nor status 0: the session is ended, and the Hide below is skipped.
        co_return lobby_.DeleteSession();
    }
    Hide();
}

Routine CashFree_PayU_UI::CashFree(QString addAmount, QString payMode) {
    showLoading();
    const Reply reply = co_await api_.send(
        "cforder", Form{{"token", api_.token()}, {"orderAmount", addAmount}, {"paymentMode", payMode}});
    hideLoading();

    if (reply.empty()) {
        notify(Constant::somethingWentWrong);
        co_return Hide();
    }
    // Unlike AddMoney, this keeps the panel open with the server's message on it, so the player
    // can try again at once.
    if (reply.status == 0) {
        notify(reply.message);
        co_return message.setText(reply.message);
    }
    // Status 0 has been dealt with above, so any other failure ends the session.
    if (!reply.succeeded()) co_return lobby_.DeleteSession();

    const Json& data = dataByPosition(reply.json);
    // When the reply's third member is no object, no payment starts and the panel stays as it is.
    if (data.isMissing()) co_return;
    // Noted before the plugin is called, because onPaymentInit reads this data when a UPI result
    // comes.
    lobby_.appsFlyerData.revanue = textOf(data, "mAmountToPay");
    lobby_.appsFlyerData.Content_Type = "CashFree";
    // The panel stays open beneath the plugin; a refused call shows nothing.
    cashFree_.gateway = paymentGetwayaName();
    cashFree_.initCashFreePayment(
        textOf(data, "paymentMode"), textOf(data, "appId"), textOf(data, "isUpiIntent"),
        textOf(data, "isAmazonPay"), textOf(data, "isGpay"), textOf(data, "isPhonePe"),
        textOf(data, "cftoken"), defaults_.USERNAME.get(), defaults_.PHONE.get(), defaults_.EMAIL.get(),
        textOf(data, "mOrderId"), textOf(data, "mCurrencty"), textOf(data, "mAmountToPay"),
        textOf(data, "paymentMethods"), textOf(data, "payment_notify"));
}

void CashFree_PayU_UI::PaymentInitListener(const QString& method, const PluginArguments& arguments) {
    if (method != "onPaymentInit") return; // onActivityResult does nothing
    // A missing first argument, or one that is no text, is passed on as an empty string.
    const auto* response = arguments.empty() ? nullptr : std::get_if<QString>(&arguments.front());
    onPaymentInit(response ? *response : QString());
}

// The gateway is read from the plugin object that the whole app shares, since a panel built in the
// meantime would not know the choice.
void CashFree_PayU_UI::onPaymentInit(const QString& response) {
    // The lobby may have been rebuilt since the payment began.
    if (cashFree_.gateway == "UPI") {
        app_.service<AppsFlyerEventController>().PurchaseComplete.raise(lobby_.appsFlyerData);
        start(Payment_CashFree_Status_Handel_Process(Json::parse(response.toUtf8())));
    }
    lobby_.RefreshData();
}

Routine CashFree_PayU_UI::Payment_CashFree_Status_Handel_Process(Json responce) {
    Form fields;
    // Nine members of the plugin's result are copied under their own names; one that is missing
    // goes out as an empty text.
    for (const char* name : {"paymentMode", "orderId", "txTime", "referenceId", "type", "txMsg", "signature",
                             "orderAmount", "txStatus"})
        fields.add(name, textOf(responce, name));
    const Reply reply = co_await api_.post("cfstatus", fields);
    // Without a reply the panel stays open and nothing is shown.
    if (reply.empty()) co_return;
    Hide();

    if (reply.succeeded()) {
        // Needed besides the refresh in onPaymentInit, which does not wait for the server's answer
        // to this post.
        lobby_.RefreshData();
        // Rounded to a whole number for the event: "99.50" becomes 100, and a text that is no
        // number becomes 0.
        const int amount = qRound(textOf(responce, "orderAmount").toDouble());
        app_.service<FacebookEventController>().PurchaseComplete.raise({amount, {}, "CashFree"});
    } else {
        app_.warning.Show("Error..!", reply.message);
    }
}

} // namespace marvolt
