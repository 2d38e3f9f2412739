/*
 * Plays deposits from the add-money panel through the payment sheet to the ledger, with the real
 * backend behind a simulated phone. `addMoney` sets a payment up and `checkOut` picks how it ends;
 * the tests then compare the balance, the stored "txnid", the requests sent and what the player is
 * told. The player starts with 500 in the main balance and one ledger entry, which the expected
 * sums build on.
 */
#include "wallet/WalletFixture.h"

namespace marvolt::testing {
namespace {

using Deposits = WalletFixture;

// The stored "txnid" marks a card payment under way: it is there while the sheet is open and gone
// once the payment has ended. The balance goes from 500 to 750.
TEST_F(Deposits, ACardPaymentIsCreditedOnceOnTheGatewaysWordAndCountsAsOnePurchase) {
    addMoney("PayKun", "250");
    ASSERT_TRUE(phone.platform().sheet.visible());
    EXPECT_FALSE(wallet().addMoney.AddMoneyCanvas.visible());
    EXPECT_FALSE(app().prefs.getString("txnid").isEmpty());

    checkOut("Pay");
    EXPECT_EQ(balance().main, 750);
    EXPECT_EQ(lobby().balances.txtMainBalance.text(), "750");
    EXPECT_FALSE(app().prefs.hasKey("txnid"));
    EXPECT_EQ(standIns().appEvents.journal.records("logPurchase").size(), 1U);
    // The ledger holds it once, under the card gateway's type.
    EXPECT_EQ(world.core().ledger.entriesOf(player.account.id).front().type, "PU");
}

TEST_F(Deposits, ACardPaymentThatEndsAfterTheLobbyWasRebuiltCountsItsOwnAmountAndGateway) {
    addMoney("PayKun", "250");
    ASSERT_TRUE(phone.platform().sheet.visible());
    // Replaces the lobby while the sheet is still open, so the amount and gateway of the purchase
    // cannot come from the panel in which they were entered.
    openLobby();
    checkOut("Pay");
    const std::vector<Json> purchases = standIns().appEvents.journal.records("logPurchase");
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_EQ(purchases[0]["amount"].asText(), "250");
    EXPECT_EQ(purchases[0]["values"]["PaymentType"].string(), "PayU");
}

TEST_F(Deposits, TheCardAmountIsCheckedBeforeAnythingIsSent) {
    // An empty text, a text that is not all digits, and one rupee above the limit. The limit
    // itself is allowed: 10000 is sent below, and the count of one also shows that none of these
    // three was.
    for (const auto& [amount, message] : std::vector<std::pair<QString, QString>>{
             {"", "Please Enter Valid Amount."},
             {"12a", "Please Enter Valid Amount."},
             {"10001", "You can add maximum 10,000 in single transaction."}}) {
        addMoney("PayKun", amount);
        EXPECT_EQ(wallet().addMoney.message.text(), message) << amount.toStdString();
    }
    EXPECT_TRUE(phone.network.requestsTo("payu-init").empty());
    addMoney("PayKun", "10000");
    EXPECT_EQ(phone.network.requestsTo("payu-init").size(), 1U);
}

TEST_F(Deposits, ADeclinedPaymentCreditsNothingAndACancelIsReportedAndExplained) {
    addMoney("PayKun", "100");
    checkOut("Decline");
    EXPECT_EQ(balance().main, 500);
    EXPECT_FALSE(app().prefs.hasKey("txnid"));

    addMoney("PayKun", "100");
    // Read before the checkout, because the id is no longer stored once the payment has ended.
    const QString txnid = app().prefs.getString("txnid");
    checkOut("Cancel");
    const Form report = lastForm("payu-response");
    EXPECT_EQ(report.value("txnid"), txnid);
    EXPECT_EQ(report.value("status"), "C");
    EXPECT_EQ(report.value("remark"), "Usercancelled from app side");
    EXPECT_EQ(app().warning.warningText.text(), "You cancelled the transaction.");
    // Still the one entry from before the payments: neither the decline nor the cancel wrote to
    // the ledger.
    EXPECT_EQ(world.core().ledger.entriesOf(player.account.id).size(), 1U);

    addMoney("PayKun", "100");
    checkOut("Error");
    EXPECT_EQ(lastForm("payu-response").value("status"), "F");
    EXPECT_EQ(app().warning.warningText.text(), "Something went wrong please try again.");
    EXPECT_EQ(balance().main, 500);
}

TEST_F(Deposits, APaymentThatTheGatewayCouldNotFinishEndsAsFailedAtTheServerByItsNotice) {
    // "Wallets and more" posts no result of its own: only the gateway's notice ends the deposit.
    for (const char* gateway : {"CashFree", "UPI", "PayKun"}) {
        addMoney(gateway, "100");
        checkOut("Error");
        const auto deposits = world.backend().gateway.depositsOf(player.account.id);
        ASSERT_FALSE(deposits.empty());
        EXPECT_EQ(deposits.front().stateCode(), "F") << gateway;
    }
    EXPECT_EQ(balance().main, 500);
}

TEST_F(Deposits, ASetUpWhoseAmountIsNoNumberStartsNoPayment) {
    // The reply says status 1 and carries an id, so the amount "lots" alone must stop the payment:
    // no sheet opens and "t1" is not stored.
    phone.network.script("payu-init", R"({"status":1,"message":"","data":{"txnid":"t1","amount":"lots"}})");
    addMoney("PayKun", "100");
    EXPECT_FALSE(phone.platform().sheet.visible());
    EXPECT_EQ(phone.toasts.last(), Constant::somethingWentWrong);
    EXPECT_FALSE(app().prefs.hasKey("txnid"));
}

TEST_F(Deposits, TheSetUpsRefusalsAreShownAndAnUnknownStatusEndsTheSession) {
    // A card set-up that is refused closes the panel and shows the reason as a toast; a refused
    // UPI order, tested further down, keeps the panel open with the reason in it.
    addMoney("PayKun", "0");
    EXPECT_EQ(phone.toasts.last(), "The amount must be more than ₹ 0.");
    EXPECT_FALSE(wallet().addMoney.AddMoneyCanvas.visible());

    // Status 7 stands for any status the app does not know. It signs the player out, which shows
    // in the emptied key.
    phone.network.script("payu-init", R"({"status":7,"message":"","data":{}})");
    addMoney("PayKun", "100");
    EXPECT_TRUE(app().defaults.AUTH_KEY.get().isEmpty());
}

TEST_F(Deposits, TheReportOfACancelKeepsALaterPaymentsId) {
    addMoney("PayKun", "100");
    phone.platform().sheet.choose("Cancel");
    // Lets the sheet's result through without `settle`, which would also bring the reply. The
    // cancel's report is then sent but not yet answered, the moment this test needs.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_EQ(phone.network.requestsTo("payu-response").size(), 1U);
    // A new payment is set up while the report is on its way.
    app().prefs.setString("txnid", "a later payment");
    // Now the reply arrives. Its handler may remove only the id of the payment it belongs to, or
    // the later payment would lose its own.
    settle();
    EXPECT_EQ(app().warning.warningText.text(), "You cancelled the transaction.");
    EXPECT_EQ(app().prefs.getString("txnid"), "a later payment");
}

TEST_F(Deposits, AUpiPaymentIsConfirmedByTheServerAndAWalletPaymentOnlyReReadsTheBalances) {
    addMoney("UPI", "300");
    checkOut("Pay");
    // 500 + 300 for the UPI payment, and 800 + 200 for the wallet payment below. The count of
    // "cfstatus" stays at one, since the wallet payment asks for no confirmation.
    EXPECT_EQ(balance().main, 800);
    EXPECT_EQ(lobby().balances.txtMainBalance.text(), "800");
    EXPECT_EQ(lastForm("cfstatus").value("txStatus"), "SUCCESS");
    EXPECT_FALSE(wallet().addMoney.AddMoneyCanvas.visible());
    EXPECT_EQ(standIns().appEvents.journal.records("logPurchase").size(), 1U);

    addMoney("CashFree", "200");
    checkOut("Pay");
    EXPECT_EQ(balance().main, 1000);
    EXPECT_EQ(phone.network.requestsTo("cfstatus").size(), 1U);
    // The panel stays until the player closes it.
    EXPECT_TRUE(wallet().addMoney.AddMoneyCanvas.visible());
}

TEST_F(Deposits, ARejectedUpiResultIsExplainedAndCreditsNothing) {
    addMoney("UPI", "300");
    checkOut("Decline");
    EXPECT_EQ(app().warning.warningText.text(), "The payment did not go through.");
    EXPECT_EQ(balance().main, 500);
    EXPECT_TRUE(standIns().appEvents.journal.records("logPurchase").empty());
}

TEST_F(Deposits, AnOrderRefusalStaysInTheEntryAndAnOrderWithoutDataCallsNoPlugin) {
    addMoney("UPI", "-4");
    EXPECT_EQ(wallet().addMoney.message.text(), "The amount must be more than ₹ 0.");
    EXPECT_TRUE(wallet().addMoney.AddMoneyCanvas.visible());

    // A reply that reports success but has no "data": there is nothing to open a sheet with, and
    // the waiting overlay must still come down.
    phone.network.script("cforder", R"({"status":1,"message":"ok"})");
    addMoney("UPI", "100");
    EXPECT_FALSE(phone.platform().sheet.visible());
    EXPECT_FALSE(overlayIsUp());
}

TEST_F(Deposits, APaymentThatEndsAfterTheLobbyWasRebuiltActsOnTheLobbyThatIsThen) {
    struct Case {
        const char* gateway;
        const char* choice;
        backend::Money credited;
        /// The result comes while there is no lobby, and waits for the new one.
        bool whileRebuilt = false;
    };
    // The expected balance, carried from case to case: 500, then 600, 600, 800 and 800.
    backend::Money main = 500;
    for (const auto& [gateway, choice, credited, whileRebuilt] :
         {Case{"PayKun", "Pay", 100}, Case{"PayKun", "Cancel", 0}, Case{"UPI", "Pay", 200},
          Case{"PayKun", "Cancel", 0, true}}) {
        SCOPED_TRACE(std::string(gateway) + " " + choice + (whileRebuilt ? " while rebuilt" : ""));
        // Reports add up over the cases, so a cancel is checked as one more than the count before
        // it.
        const auto reports = phone.network.requestsTo("payu-response").size();
        // A cancelled case credits 0 but still needs an amount to enter, so it uses 50.
        addMoney(gateway, QString::number(credited > 0 ? credited : 50));
        ASSERT_TRUE(phone.platform().sheet.visible());
        // Away for more than a minute: the lobby is built anew on return.
        const TitleScreen* before = &lobby();
        phone.platform().lifecycle.setAway(true);
        world.advance(61);
        phone.platform().lifecycle.setAway(false);
        ASSERT_TRUE(phone.reaches(SceneNumber::boot, 1));
        // The choice is made and delivered while the boot scene is up. The check after it makes
        // sure that the new lobby had not come before the result did.
        if (whileRebuilt) {
            phone.platform().sheet.choose(choice);
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            ASSERT_EQ(app().scenes.activeNumber(), SceneNumber::boot);
        }
        ASSERT_TRUE(phone.reaches(SceneNumber::lobby));
        settle();
        ASSERT_NE(&lobby(), before);

        // In the other case the sheet has already been answered, and only the waiting result is
        // left to act.
        if (!whileRebuilt) checkOut(choice);
        settleWithCallbacks();
        main += credited;
        EXPECT_EQ(balance().main, main);
        EXPECT_EQ(lobby().balances.txtMainBalance.text(), QString::number(main));
        EXPECT_FALSE(app().prefs.hasKey("txnid"));
        if (QString(gateway) == "UPI") EXPECT_EQ(lastForm("cfstatus").value("txStatus"), "SUCCESS");
        if (credited == 0) {
            EXPECT_EQ(phone.network.requestsTo("payu-response").size(), reports + 1);
            EXPECT_EQ(app().warning.warningText.text(), "You cancelled the transaction.");
            // Closes the warning, so that it does not stand over the next case.
            app().warning.OnOkButtonClick();
        }
    }
}

TEST_F(Deposits, APaymentPageEndsOnlyOnItsThreeWords) {
    wallet().pages.Action_OpenPaytm();
    EXPECT_EQ(wallet().pages.address().toString(),
              QString(World::baseUrl) + "api/testtxn/" + QString::number(player.account.id));
    ASSERT_TRUE(wallet().pages.webView.visible());

    // Spelt with three c's, this is not one of the words and leaves the page open. "sucess" below
    // is one: it closes the page and reads the account again, seen as one more "auto_login".
    wallet().pages.pageMessage("succcess");
    EXPECT_TRUE(wallet().pages.webView.visible());
    const auto reads = phone.network.requestsTo("auto_login").size();
    wallet().pages.pageMessage("sucess");
    settle();
    EXPECT_FALSE(wallet().pages.webView.visible());
    EXPECT_EQ(phone.network.requestsTo("auto_login").size(), reads + 1);

    wallet().pages.Action_Open_WebView("file:///etc/passwd");
    EXPECT_FALSE(wallet().pages.webView.visible());
}

TEST_F(Deposits, TheWebViewShowsTheSessionToTheServersOwnDepositPageAlone) {
    wallet().pages.Action_OpenPaytm();
    const QUrl page = wallet().pages.address();
    const QStringList credentials = wallet().pages.credentialsFor(page);
    ASSERT_EQ(credentials.size(), 2);
    HttpRequest open = HttpRequest::get(page);
    // HTTP Basic takes the two credentials joined by a colon, in Base64. The backend's 200 shows
    // that this pair opens the page.
    open.headers["authorization"] = "Basic " + credentials.join(':').toUtf8().toBase64();
    EXPECT_EQ(world.backend().answer(open).status, 200);
    EXPECT_FALSE(page.toString().contains(credentials[1]));
    // The credentials are handed out once per opening. Closing and opening the page makes them
    // available again, and they are the same pair.
    EXPECT_TRUE(wallet().pages.credentialsFor(page).isEmpty()) << "asked again, the page was refused them";
    wallet().pages.closePage();
    wallet().pages.Action_OpenPaytm();
    EXPECT_EQ(wallet().pages.credentialsFor(page), credentials) << "a new opening may ask again";

    // Another player's page, another port, another scheme and host, and another path on the right
    // server: a difference in any of these is enough to get nothing.
    for (const QString& other :
         {QString(World::baseUrl) + "api/testtxn/" + QString::number(player.account.id + 1),
          QString("http://127.0.0.1:2/api/testtxn/") + QString::number(player.account.id),
          QString("https://pay.example/api/testtxn/") + QString::number(player.account.id),
          QString(World::baseUrl) + "api/payu-notify"})
        EXPECT_TRUE(wallet().pages.credentialsFor(QUrl(other)).isEmpty()) << other.toStdString();
}

} // namespace
} // namespace marvolt::testing
