/*
 * Drives the withdrawal forms as a player would: open a form, fill it in, send it and read the
 * message shown in it. Some input is refused in the app and sends no request, while amounts are
 * judged by the server; the tests tell the two apart by counting requests and reading the balance.
 * The last test covers the name prompt, which stands before the withdrawal panel until the server
 * accepts a name for payouts.
 */
#include "wallet/WalletFixture.h"

namespace marvolt::testing {
namespace {

// A player who can withdraw at once, with 300 in the win wallet and a name already accepted. The
// balances expected in the tests are all counted from these 300.
struct Withdrawing : WalletFixture {
    void SetUp() override {
        WalletFixture::SetUp();
        world.core().ledger.post({player.account.id, "G", "a won game", {.win = 300}});
        app().defaults.IsNameValid.set(true);
    }

    // Looks the forms up through the current scene on each call, so no reference outlives a change
    // of scene.
    Withdrawals& forms() { return wallet().withdrawals; }
};

TEST_F(Withdrawing, ABankTransferIsPrefilledTheNextTimeAndTakesTheWinWallet) {
    // Nothing to prefill the first time: each form opens empty, with nothing said before the player acts.
    forms().Action_Open_UPI_With();
    settle();
    ASSERT_TRUE(forms().WithdrwalUpiUI.visible());
    // The two texts are joined, so one comparison shows that both the field and the message are
    // empty.
    EXPECT_EQ(forms().inpUpiid.text() + forms().txtWithrawaUpiInfo.text(), "");
    forms().Action_Close_UPI_With();
    forms().Action_Open_Bank_With();
    settle();
    ASSERT_TRUE(forms().WithdrwalBankUI.visible());
    EXPECT_EQ(forms().inpacconntno.text() + forms().txtWithrawaBankInfo.text(), "");
    forms().inpacconntno.setText("123456789012");
    forms().inpConfirmAcconntNo.setText("123456789012");
    forms().inpifsccode.setText("SBIN0001234");
    forms().inpbankamount.setText("200");
    // Both calls come before the world settles, so the second arrives while the first is still
    // unanswered. It must be dropped: one request is sent, and 200 is taken once, leaving 100.
    forms().Action_Withdrwal_Bank_Requrest();
    forms().Action_Withdrwal_Bank_Requrest();
    settle();
    EXPECT_EQ(forms().txtWithrawaBankInfo.text(), "Withdrawal request placed successfully.");
    EXPECT_EQ(phone.network.requestsTo("payout_request").size(), 1U);
    EXPECT_EQ(balance().win, 100);
    EXPECT_EQ(lobby().balances.txtWinBalance.text(), "100");
    // The lock held during the request has to end with its answer, or the player could not
    // withdraw again.
    EXPECT_TRUE(lobby().balances.Bank_withDrawalButton.interactable());

    forms().Action_Open_Bank_With();
    settle();
    EXPECT_EQ(forms().inpacconntno.text(), "123456789012");
    // The confirmation is prefilled along with the number, so the form can be sent again with just
    // an amount.
    EXPECT_EQ(forms().inpConfirmAcconntNo.text(), "123456789012");
    EXPECT_EQ(forms().inpifsccode.text(), "SBIN0001234");
}

TEST_F(Withdrawing, TheServerRefusesMoreThanTheWinningsAndBadAmounts) {
    forms().Action_Open_UPI_With();
    settle();
    forms().inpUpiid.setText("asha@bank");
    // 301 is one rupee over the winnings. The two long numbers don't fit in 64 bits and must still
    // be judged by their sign and size: the positive one is too large, the negative one is not
    // above 0, and neither counts as text the way "ten" does.
    for (const auto& [amount, message] : std::vector<std::pair<QString, QString>>{
             {"301", "You can withdraw at most ₹ 300, the money that you have won."},
             {"-1", "The amount must be more than ₹ 0."},
             {"ten", "Please enter the amount as a whole number of rupees."},
             {"99999999999999999999", "The amount can be at most ₹ 100000."},
             {"-99999999999999999999", "The amount must be more than ₹ 0."}}) {
        forms().inpUpiamount.setText(amount);
        forms().Action_Withdrwal_UPI_Requrest();
        settle();
        EXPECT_EQ(forms().txtWithrawaUpiInfo.text(), message) << amount.toStdString();
        // A refusal gives the button back, which the next pass needs in order to send its own
        // amount.
        EXPECT_TRUE(lobby().balances.UPI_withDrawalButton.interactable());
    }
    // None of the five refusals may take or hold back any money.
    EXPECT_EQ(balance().win, 300);
}

TEST_F(Withdrawing, EnterSendsOnlyWhatTheButtonWouldAndADoubleTapKeepsTheFirstAnswer) {
    forms().Action_Open_UPI_With();
    settle();
    forms().inpUpiid.setText("asha@bank");
    forms().inpUpiamount.setText("50");
    Button& submit = lobby().balances.UPI_withDrawalButton;

    // Enter in a field calls the same operation as the button; a hidden or locked button takes nothing.
    submit.setVisible(false);
    forms().Action_Withdrwal_UPI_Requrest();
    // Shown again before it is locked, so each of the two states is tested alone.
    submit.setVisible(true);
    submit.setInteractable(false);
    forms().Action_Withdrwal_UPI_Requrest();
    settle();
    EXPECT_TRUE(phone.network.requestsTo("payout_request").empty());
    // Nothing was sent so far, so the request counted below can only come from the taps that
    // follow.
    submit.setInteractable(true);

    // The second tap of a double tap comes after the answer to the first on a quick network.
    for (int tap = 0; tap < 2; ++tap) {
        forms().Action_Withdrwal_UPI_Requrest();
        // Settling inside the loop puts the second tap after the first answer. The form keeps the
        // success message and sends nothing more.
        settle();
    }
    EXPECT_EQ(phone.network.requestsTo("payout_request").size(), 1U);
    EXPECT_EQ(forms().txtWithrawaUpiInfo.text(), "Withdrawal request placed successfully.");
    EXPECT_TRUE(submit.interactable());

    // Once something is typed, the form is checked again.
    forms().inpUpiamount.setText("20");
    forms().Action_Withdrwal_UPI_Requrest();
    settle();
    // Only the amount was typed again, and the check still finds something missing: placing the
    // request had emptied the UPI id.
    EXPECT_EQ(forms().txtWithrawaUpiInfo.text(), "Please fill all the details");
    EXPECT_EQ(phone.network.requestsTo("payout_request").size(), 1U);

    // A form opened again after its request was placed looks as before it, and is checked as before it.
    forms().Action_Open_Paytm_With();
    // The mobile number is not typed here. The app has filled it in, so the amount alone completes
    // the form.
    forms().inppaytmamount.setText("10");
    forms().Action_Withdrwal_Paytm_Requrest();
    settle();
    ASSERT_EQ(forms().txtWithrawaPaytmInfo.text(), "Withdrawal request placed successfully.");
    forms().Action_Open_Paytm_With();
    forms().Action_Withdrwal_Paytm_Requrest();
    settle();
    EXPECT_EQ(forms().txtWithrawaPaytmInfo.text(), "Please fill all the details");
    // The count is still one, so the refusal of the reopened form came from the app and not from
    // the server.
    EXPECT_EQ(phone.network.requestsTo("withdrawal_request").size(), 1U);
}

TEST_F(Withdrawing, IncompleteFormsAreRefusedInTheAppAndSendNothing) {
    forms().Action_Open_Bank_With();
    settle();
    forms().inpacconntno.setText("123456789012");
    // Differs from the number above in its last digit alone, so the check has to compare the whole
    // number.
    forms().inpConfirmAcconntNo.setText("123456789013");
    forms().inpifsccode.setText("SBIN0001234");
    forms().inpbankamount.setText("10");
    forms().Action_Withdrwal_Bank_Requrest();
    settle();
    EXPECT_EQ(forms().txtWithrawaBankInfo.text(), "Account number doesn't match.");
    EXPECT_TRUE(lobby().balances.Bank_withDrawalButton.interactable());

    forms().Action_Open_Paytm_With();
    // The Paytm form starts with the player's own number. It is then replaced by one of nine
    // digits, one short of a mobile number.
    EXPECT_EQ(forms().inppaytmmonum.text(), app().defaults.PHONE.get());
    forms().inppaytmmonum.setText("987654321");
    forms().inppaytmamount.setText("10");
    forms().Action_Withdrwal_Paytm_Requrest();
    settle();
    EXPECT_EQ(forms().txtWithrawaPaytmInfo.text(), "invalid mobile number");

    forms().Action_Open_Phonepay_With();
    // Neither a mobile number nor a UPI id is given. Unlike the Paytm form, this one doesn't fill
    // in the player's number, so the amount alone is not enough.
    forms().inpphonepayamount.setText("10");
    forms().Action_Withdrwal_PhonePay_Requrest();
    settle();
    EXPECT_EQ(forms().txtWithdrealPhonepayInfo.text(), "Either Mobile No or UPI ID Required");
    // Both paths are checked because the bank form posts to the first, and Paytm and PhonePe to
    // the second.
    EXPECT_TRUE(phone.network.requestsTo("payout_request").empty());
    EXPECT_TRUE(phone.network.requestsTo("withdrawal_request").empty());
}

TEST_F(Withdrawing, PhonePeSendsOnlyWhatWasFilledIn) {
    forms().Action_Open_Phonepay_With();
    forms().inpphonepayMob.setText("9876543210");
    forms().inpphonepayamount.setText("50");
    forms().Action_Withdrwal_PhonePay_Requrest();
    settle();
    // The UPI id was left empty, so its field is missing from the form altogether and not sent
    // without a value. The mobile number alone is enough for the request, which takes 50 of the
    // 300.
    EXPECT_EQ(lastForm("withdrawal_request").names(),
              QStringList({"token", "amount", "payment_type", "mobile_no"}));
    EXPECT_EQ(forms().txtWithdrealPhonepayInfo.text(), "Withdrawal request placed successfully.");
    EXPECT_EQ(balance().win, 250);
}

TEST_F(Withdrawing, TheNamePromptOpensThePanelOnlyForAnAcceptedName) {
    // A copy is changed and saved, so the backend holds a name that starts with a digit. The app's
    // own flag is set apart from it, as that is what brings up the prompt.
    backend::Account account = player.account;
    account.name = "4sha";
    world.core().accounts.save(account);
    app().defaults.IsNameValid.set(false);
    forms().Action_Open_Withdrwal();
    ASSERT_TRUE(wallet().namePrompt.updateNameUI.visible());
    EXPECT_FALSE(forms().WithdrwalUI.visible());

    wallet().namePrompt.OnUpdateNameButtonClick();
    EXPECT_EQ(wallet().namePrompt.messageName.text(), "Please enter valid name");

    // The server takes "4sha" as a name to show, but not as one to pay out to.
    wallet().namePrompt.inpName.setText("4sha");
    wallet().namePrompt.OnUpdateNameButtonClick();
    settle();
    EXPECT_TRUE(wallet().namePrompt.updateNameUI.visible());
    EXPECT_FALSE(forms().WithdrwalUI.visible());
    // Its message stands in the prompt, and no notice says it again: neither for a refusal nor for a name
    // that another server takes without accepting it for payouts.
    EXPECT_FALSE(wallet().namePrompt.messageName.text().isEmpty());
    // The status says success while isNameValid is false. The prompt has to go by the flag: it
    // stays open, shows the message and keeps the withdrawal panel closed.
    phone.network.script("profile_update", R"({"status":1,"message":"Use the name on your bank account.",)"
                                           R"("data":{"name":"4sha","isNameValid":false}})");
    wallet().namePrompt.OnUpdateNameButtonClick();
    settle();
    EXPECT_EQ(wallet().namePrompt.messageName.text(), "Use the name on your bank account.");
    EXPECT_TRUE(wallet().namePrompt.updateNameUI.visible() && !forms().WithdrwalUI.visible());
    // Nothing has raised a notice since the test began, so this covers the refusal above as well
    // as this reply.
    EXPECT_TRUE(phone.toasts.isEmpty());
    // Makes sure that no scripted reply is left over for the steps that follow.
    phone.network.unscript("profile_update");

    // An answer that cannot be read changes nothing, and says so.
    phone.network.script("profile_update", "<html>Bad gateway</html>", 502);
    wallet().namePrompt.OnUpdateNameButtonClick();
    settle();
    EXPECT_EQ(phone.toasts.last(), Constant::somethingWentWrong);
    EXPECT_TRUE(wallet().namePrompt.updateNameUI.visible());
    phone.network.unscript("profile_update");

    // The backend itself answers this one. An accepted name closes the prompt and goes straight on
    // to the withdrawal panel that the player first asked for.
    wallet().namePrompt.inpName.setText("Asha Verma");
    wallet().namePrompt.OnUpdateNameButtonClick();
    settle();
    EXPECT_FALSE(wallet().namePrompt.updateNameUI.visible());
    EXPECT_TRUE(forms().WithdrwalUI.visible());
    // Here the message does come as a notice, because the prompt that holds it has just closed.
    EXPECT_EQ(phone.toasts.last(), wallet().namePrompt.messageName.text());
    // The lobby takes over the new name without being opened again.
    EXPECT_EQ(lobby().profile.txtfullname.text(), "Asha Verma");
}

} // namespace
} // namespace marvolt::testing
