/*
 * Pins down the names and order of the fields that the wallet sends to the backend and to the
 * payment plugins. One test walks through payments, the name prompt and the withdrawals in turn
 * and compares the last form sent to each path. The other starts two payments and reads the
 * plugins' journal. Both need developer mode, a restart and won money, which the fixture sets up
 * first.
 */
#include "wallet/WalletFixture.h"

namespace marvolt::testing {
namespace {

/// In developer mode, where most forms also carry "session-data".
struct RequestFields : WalletFixture {
    // The setting comes before the restart, and the restart before the base class signs in, so the
    // whole session runs in developer mode.
    void SetUp() override {
        phone.settings.developerMode = true;
        phone.restart();
        WalletFixture::SetUp();
        // Withdrawals draw on the win wallet. The five of 10 each take 50 of these 300.
        world.core().ledger.post({player.account.id, "G", "a won game", {.win = 300}});
    }
};

TEST_F(RequestFields, EveryRequestOfTheWalletSendsItsFieldsInTheirOrder) {
    Withdrawals& forms = wallet().withdrawals;
    // The account number has to be typed twice alike, or the form is refused in the app and sends
    // nothing. Settling after the opening lets the prefill request finish before the fields are
    // filled, so its reply can't overwrite them.
    const auto fillBank = [&] {
        forms.Action_Open_Bank_With();
        settle();
        forms.inpacconntno.setText("123456789012");
        forms.inpConfirmAcconntNo.setText("123456789012");
        forms.inpifsccode.setText("SBIN0001234");
        forms.inpbankamount.setText("10");
        forms.Action_Withdrwal_Bank_Requrest();
    };
    const auto fillUpi = [&] {
        forms.Action_Open_UPI_With();
        settle();
        forms.inpUpiid.setText("asha@bank");
        forms.inpUpiamount.setText("10");
        forms.Action_Withdrwal_UPI_Requrest();
    };
    // PhonePe and Google Pay have the same kind of form, so the opening and sending calls come in
    // as member pointers and the fields by reference.
    const auto fillWallet = [&](void (Withdrawals::*open)(), Input& mobile, Input& upi, Input& amount,
                                void (Withdrawals::*send)()) {
        (forms.*open)();
        mobile.setText("9876543210");
        upi.setText("asha@bank");
        amount.setText("10");
        (forms.*send)();
    };
    // A step of the walk: what the player does, the path it must reach, and the field names in the
    // order sent.
    struct Case {
        const char* what;
        std::function<void()> act;
        QString path;
        QStringList fields;
    };
    // The order of the steps matters. "PayU cancel" answers the checkout sheet that "PayU set-up"
    // opened, and "Cashfree check" does the same for the order before it. The place of
    // "session-data" differs too: first for the name, last for the bank, in the middle for
    // PhonePe, and absent when a payment is set up.
    const std::vector<Case> cases{
        {"PayU set-up", [&] { addMoney("PayKun", "100"); }, "payu-init", {"token", "amount"}},
        {"PayU cancel",
         [&] { checkOut("Cancel"); },
         "payu-response",
         {"token", "txnid", "status", "remark", "session-data"}},
        {"Cashfree order",
         [&] { addMoney("UPI", "100"); },
         "cforder",
         {"token", "orderAmount", "paymentMode"}},
        {"Cashfree check",
         [&] { checkOut("Pay"); },
         "cfstatus",
         {"token", "paymentMode", "orderId", "txTime", "referenceId", "type", "txMsg", "signature",
          "orderAmount", "txStatus", "session-data"}},
        {"name update",
         [&] {
             wallet().namePrompt.inpName.setText("Asha");
             wallet().namePrompt.OnUpdateNameButtonClick();
         },
         "profile_update",
         {"session-data", "token", "name"}},
        {"bank prefill",
         [&] { forms.Action_Open_Bank_With(); },
         "last-payout-details",
         {"token", "payout_type", "session-data"}},
        {"bank transfer",
         fillBank,
         "payout_request",
         {"token", "payout_type", "account_no", "ifsc_code", "amount", "session-data"}},
        {"UPI", fillUpi, "payout_request", {"token", "payout_type", "vpa", "amount", "session-data"}},
        {"Paytm",
         [&] {
             // No mobile number is typed, yet the form sends one, because the app fills that field
             // itself.
             forms.Action_Open_Paytm_With();
             forms.inppaytmamount.setText("10");
             forms.Action_Withdrwal_Paytm_Requrest();
         },
         "withdrawal_request",
         {"token", "amount", "payment_type", "mobile_no", "session-data"}},
        {"PhonePe",
         [&] {
             fillWallet(&Withdrawals::Action_Open_Phonepay_With, forms.inpphonepayMob, forms.inpPhonepayUPI,
                        forms.inpphonepayamount, &Withdrawals::Action_Withdrwal_PhonePay_Requrest);
         },
         "withdrawal_request",
         {"token", "amount", "payment_type", "session-data", "mobile_no", "upi_id"}},
        {"Google Pay",
         [&] {
             fillWallet(&Withdrawals::Action_Open_GooglePay_With, forms.inpGooglepayMob,
                        forms.inpGooglepayUPI, forms.inpGooglepayamount,
                        &Withdrawals::Action_Withdrwal_GooglePay_Requrest);
         },
         "withdrawal_request",
         {"token", "amount", "payment_type", "session-data", "mobile_no", "upi_id"}},
    };
    for (const Case& step : cases) {
        step.act();
        settle();
        // Compared straight after each step, since several steps share a path and the next one
        // would replace the last form.
        EXPECT_EQ(lastForm(step.path).names(), step.fields) << step.what;
    }
    // PhonePe and Google Pay send the same field names, so the value shows that the last form
    // really came from Google Pay.
    EXPECT_EQ(lastForm("withdrawal_request").value("payment_type"), "google_pay");
}

TEST_F(RequestFields, ThePluginsGetTheirFieldsAndArgumentsInOrderAndNoSecretIsJournalled) {
    addMoney("PayKun", "100");
    addMoney("CashFree", "100");
    const Journal& journal = standIns().payments.journal;
    ASSERT_EQ(journal.records("startPayment").size(), 1U);
    // The list is compared as compact JSON text, which makes the order count as well as the names.
    // The two literals are joined into one string.
    EXPECT_EQ(
        journal.records("startPayment").front()["fields"].compact(),
        R"(["productInfo","phone","transactionId","firstName","email","amount","appName","udf1","udf2",)"
        R"("udf3","udf4","udf5","surl","furl","productionEnv","merchantKey","salt","userCredentials"])");
    EXPECT_EQ(journal.records("initCashFreePayment").front()["arguments"].integer(), 17);
    const QByteArray journalled = *readFile(journal.file("jsonl"));
    // The whole journal file is searched, not just the two records, so the value stored under
    // "txnid" may not turn up in any entry.
    EXPECT_FALSE(journalled.contains(app().prefs.getString("txnid").toUtf8()));
}

} // namespace
} // namespace marvolt::testing
