/*
 * Runs the withdrawal forms. Five PayoutForm members bundle a form's widgets with its check, its
 * path and its request, so that one routine, send, can serve them all. An opener clears or
 * prefills the fields; lockAndSend or tapAndSend then leads through startSending to send. The
 * forms share sending_, which lets one request out at a time, and placedForm_ with placedAs_,
 * which recognise a repeated tap after a success.
 */
#include "wallet/withdrawals/Withdrawals.h"

#include "lobby/TitleScreen.h"
#include "wallet/ReplyData.h"
#include "wallet/withdrawals/UpdateProfile.h"

namespace marvolt {
namespace {

constexpr auto incomplete = "Please fill all the details";
// Also serves as a marker: startSending compares a form's info text with it to see whether the
// success message still stands.
constexpr auto placed = "Withdrawal request placed successfully.";
constexpr qsizetype mobileLength = 10;

void clear(std::initializer_list<Text*> texts) {
    for (Text* text : texts) text->clear();
}

bool anyEmpty(std::initializer_list<const Input*> inputs) {
    // Counts only a text of no length as empty; a single space passes as filled.
    return std::ranges::any_of(inputs, [](const Input* input) { return input->text().isEmpty(); });
}

} // namespace

// The forms are filled by position: panel, amount, info text, submit button or nullptr, check,
// path, request, and the step that empties the fields. The lambdas read the inputs when they are
// called, not here, so a request holds what the fields contain at that moment.
Withdrawals::Withdrawals(TitleScreen& lobby, UpdateProfile& namePrompt)
    : LobbyConcern(lobby),
      namePrompt_(namePrompt),
      bank_{WithdrwalBankUI,
            inpbankamount,
            txtWithrawaBankInfo,
            &lobby.balances.Bank_withDrawalButton,
            [this]() -> std::optional<QString> {
                // Checked before the comparison, because two blank account fields would match each
                // other.
                if (anyEmpty({&inpacconntno, &inpConfirmAcconntNo, &inpifsccode, &inpbankamount}))
                    return incomplete;
                if (inpConfirmAcconntNo.text() != inpacconntno.text()) return "Account number doesn't match.";
                return std::nullopt;
            },
            "payout_request",
            [this] {
                // The account number is sent once; the confirmation field serves the comparison
                // above and is not sent.
                return withSessionData(Form{{"token", api_.token()},
                                            {"payout_type", "IMPS"},
                                            {"account_no", inpacconntno.text()},
                                            {"ifsc_code", inpifsccode.text()},
                                            {"amount", inpbankamount.text()}});
            },
            [this] { clear({&inpifsccode, &inpacconntno, &inpConfirmAcconntNo, &inpbankamount}); }},
      upi_{WithdrwalUpiUI,
           inpUpiamount,
           txtWithrawaUpiInfo,
           &lobby.balances.UPI_withDrawalButton,
           [this]() -> std::optional<QString> {
               if (anyEmpty({&inpUpiid, &inpUpiamount})) return incomplete;
               return std::nullopt;
           },
           "payout_request",
           [this] {
               return withSessionData(Form{{"token", api_.token()},
                                           {"payout_type", "UPI"},
                                           {"vpa", inpUpiid.text()},
                                           {"amount", inpUpiamount.text()}});
           },
           [this] { clear({&inpUpiid, &inpUpiamount}); }},
      paytm_{WithdrwalPaytmUI,
             inppaytmamount,
             txtWithrawaPaytmInfo,
             nullptr,
             [this]() -> std::optional<QString> {
                 // Comes first, so a wrong number is reported even when the amount is missing too.
                 // The length is counted in characters: 9 or 11 are refused.
                 if (inppaytmmonum.text().size() != mobileLength) return "invalid mobile number";
                 if (inppaytmamount.text().isEmpty()) return incomplete;
                 return std::nullopt;
             },
             "withdrawal_request",
             [this] {
                 return withSessionData(Form{{"token", api_.token()},
                                             {"amount", inppaytmamount.text()},
                                             {"payment_type", "paytm"},
                                             {"mobile_no", inppaytmmonum.text()}});
             },
             [this] {
                 inppaytmamount.clear();
                 // Goes back to the stored phone number instead of a blank, just as when the form
                 // is opened.
                 inppaytmmonum.setText(defaults_.PHONE.get());
             }},
      phonePe_{WithdrwalPhonepayUI,
               inpphonepayamount,
               txtWithdrealPhonepayInfo,
               nullptr,
               [this]() -> std::optional<QString> {
                   if (inpphonepayamount.text().isEmpty()) return incomplete;
                   // One of the two is enough; the form is refused when both are blank.
                   if (anyEmpty({&inpphonepayMob}) && anyEmpty({&inpPhonepayUPI}))
                       return "Either Mobile No or UPI ID Required";
                   return std::nullopt;
               },
               "withdrawal_request",
               [this] {
                   Form form = withSessionData(Form{{"token", api_.token()},
                                                    {"amount", inpphonepayamount.text()},
                                                    {"payment_type", "phonepe"}});
                   // A blank field is left out of the request rather than sent empty. With both
                   // filled in, both are sent.
                   if (!inpphonepayMob.text().isEmpty()) form.add("mobile_no", inpphonepayMob.text());
                   if (!inpPhonepayUPI.text().isEmpty()) form.add("upi_id", inpPhonepayUPI.text());
                   return form;
               },
               [this] { inpphonepayamount.clear(); }},
      googlePay_{WithdrwalGooglepayUI,
                 inpGooglepayamount,
                 txtWithdrealGooglepayInfo,
                 nullptr,
                 [this]() -> std::optional<QString> {
                     if (inpGooglepayamount.text().isEmpty()) return incomplete;
                     if (anyEmpty({&inpGooglepayMob}) && anyEmpty({&inpGooglepayUPI}))
                         return "Either Mobile No or UPI ID Required";
                     return std::nullopt;
                 },
                 "withdrawal_request",
                 [this] {
                     Form form = withSessionData(Form{{"token", api_.token()},
                                                      {"amount", inpGooglepayamount.text()},
                                                      {"payment_type", "google_pay"}});
                     // Added under the same rule as in phonePe_: what is blank is not sent.
                     if (!inpGooglepayMob.text().isEmpty()) form.add("mobile_no", inpGooglepayMob.text());
                     if (!inpGooglepayUPI.text().isEmpty()) form.add("upi_id", inpGooglepayUPI.text());
                     return form;
                 },
                 [this] { inpGooglepayamount.clear(); }} {}

Form Withdrawals::withSessionData(Form form) const {
    return api_.withSessionData(std::move(form));
}

void Withdrawals::Action_Open_Withdrwal() {
    tap();
    // Asked afresh each time: the name may have been refused since.
    if (defaults_.IsNameValid.get())
        WithdrwalUI.show();
    else
        namePrompt_.ShowName();
}

void Withdrawals::Action_Open_Bank_With() {
    tap();
    // Emptied before the request goes out, so nothing typed earlier remains while the saved
    // details are fetched. The panel is shown by the routine, not here.
    clear({&inpaccountname, &inpacconntno, &inpConfirmAcconntNo, &inpbankname, &inpbrnachcode, &inpifsccode,
           &inpbankamount, &txtWithrawaBankInfo});
    start(GetSavedBankDetails_NewAPI());
}

void Withdrawals::Action_Open_UPI_With() {
    tap();
    clear({&inpUpiamount, &inpUpiid, &txtWithrawaUpiInfo});
    start(GetSavedUpiDetails());
}

void Withdrawals::Action_Open_Paytm_With() {
    tap();
    inppaytmmonum.setText(defaults_.PHONE.get());
    clear({&inppaytmamount, &txtWithrawaPaytmInfo});
    // Shown at once, since the one prefilled value is stored locally and nothing has to be
    // fetched.
    WithdrwalPaytmUI.show();
}

// The two inputs are passed separately because this needs them as widgets, while the form reaches
// them through its lambdas. Clearing the info text also ends the repeat check in startSending,
// which looks for the success message there.
void Withdrawals::openWallet(const PayoutForm& form, Input& mobile, Input& upiId) {
    tap();
    clear({&upiId, &mobile, &form.amount, &form.info});
    form.panel.show();
}

Routine Withdrawals::GetSavedBankDetails_NewAPI() {
    co_await nextFrame();
    showLoading();
    const Reply reply = co_await api_.send(
        "last-payout-details", withSessionData(Form{{"token", api_.token()}, {"payout_type", "IMPS"}}));
    // Without an answer the overlay stays until its watchdog speaks.
    if (!reply.hadBody) co_return;
    const Json& data = dataByPosition(reply.json);
    if (reply.succeeded() && data.isPresent()) {
        inpacconntno.setText(textOf(data, "bankAccount"));
        // Both fields get the saved number, so the comparison passes without retyping; a player
        // who changes one has to change the other.
        inpConfirmAcconntNo.setText(textOf(data, "bankAccount"));
        inpifsccode.setText(textOf(data, "ifsc"));
    } else {
        clear({&inpacconntno, &inpConfirmAcconntNo, &inpifsccode});
    }
    // The form opens whether or not details were found, prefilled or blank.
    WithdrwalBankUI.show();
    hideLoading();
}

Routine Withdrawals::GetSavedUpiDetails() {
    co_await nextFrame();
    const Reply reply = co_await api_.send(
        "last-payout-details", withSessionData(Form{{"token", api_.token()}, {"payout_type", "UPI"}}));
    // No overlay was raised here, so there is none to take down; the panel just does not open.
    if (!reply.hadBody) co_return;
    const Json& data = dataByPosition(reply.json);
    if (reply.succeeded() && data.isPresent()) {
        inpUpiid.setText(textOf(data, "vpa"));
    } else {
        // A player who has not been paid this way is told nothing yet, as in the bank form.
        clear({&txtWithrawaUpiInfo, &inpUpiamount});
    }
    WithdrwalUpiUI.show();
}

Routine Withdrawals::GetSavedBankDetails() {
    showLoading();
    const Reply reply = co_await api_.post("saved-bank");
    hideLoading();
    const Json& accounts = reply.data();
    // The order matters: the list is read only once it is known to be an array, and front() needs
    // at least one element.
    if (reply.succeeded() && accounts.isArray() && !accounts.items().empty()) {
        const Json& saved = accounts.items().front();
        inpaccountname.setText(textOf(saved, "name"));
        inpacconntno.setText(textOf(saved, "account_no"));
        // The same code fills two fields, this one and inpifsccode below.
        inpbrnachcode.setText(textOf(saved, "ifsc_code"));
        inpbankname.setText(textOf(saved, "bank_name"));
        inpifsccode.setText(textOf(saved, "ifsc_code"));
    } else {
        clear({&inpaccountname, &inpacconntno, &inpbrnachcode, &inpbankname, &inpifsccode});
    }
    WithdrwalBankUI.show();
}

// Works apart from send: it uses neither sending_ nor placedForm_, and it leaves the input fields
// filled after a success.
Routine Withdrawals::Withdrwal_Bank_Proccess() {
    showLoading();
    const Reply reply =
        co_await api_.send("withdrawal_request", withSessionData(Form{{"token", api_.token()},
                                                                      {"amount", inpbankamount.text()},
                                                                      {"account_no", inpacconntno.text()},
                                                                      {"account_name", inpaccountname.text()},
                                                                      {"bank_name", inpbankname.text()},
                                                                      {"ifsc_code", inpifsccode.text()},
                                                                      {"payment_type", "bank"},
                                                                      {"mobile_no", ""}}));
    // Without a body the routine ends before hideLoading, so the overlay stays up.
    if (!reply.hadBody) co_return;
    txtWithrawaBankInfo.setText(reply.succeeded() ? placed : reply.message);
    if (reply.succeeded()) lobby_.RefreshData();
    hideLoading();
}

bool Withdrawals::canSubmit(const PayoutForm& form) {
    // A form without a submit button can always be sent; otherwise the button must be both shown
    // and unlocked.
    return !form.submit || (form.submit->visible() && form.submit->interactable());
}

// Needs a form with a submit button, as bank_ and upi_ have, because the pointer is used without a
// test of its own.
void Withdrawals::lockAndSend(const PayoutForm& form) {
    if (!canSubmit(form)) return;
    // Locked before the routine starts: send waits a frame before it checks the fields, and a
    // second tap in that time must find the button locked.
    form.submit->setInteractable(false);
    tap();
    startSending(form);
}

// Has no button to lock, so a second tap is held off by sending_ alone.
void Withdrawals::tapAndSend(const PayoutForm& form) {
    tap();
    startSending(form);
}

void Withdrawals::startSending(const PayoutForm& form) {
    // One handle serves all five forms: while one request is out, a tap on any form is dropped.
    if (sending_.running()) return;
    // Only while the answer to the first tap still stands: a form opened again is checked as usual.
    if (placedForm_ == &form && form.info.text() == placed && form.request().encode().body == placedAs_)
        return unlock(form);
    // Forgotten before the new attempt, so that if it fails, the next tap is not taken for a
    // repeat of the older success.
    placedForm_ = nullptr;
    sending_ = start(send(form));
}

void Withdrawals::unlock(const PayoutForm& form) {
    if (form.submit) form.submit->setInteractable(true);
}

// The form is held by reference across the waits, so it must outlive the routine, as the members
// of this class do; a temporary would not.
Routine Withdrawals::send(const PayoutForm& form) {
    co_await nextFrame();
    // A refused form sends nothing: its reason is shown and the button is given back for another
    // try.
    if (const auto refusal = form.refusal()) {
        form.info.setText(*refusal);
        co_return unlock(form);
    }
    // The other forms keep their old message until the answer replaces it.
    if (&form == &bank_) form.info.clear();
    showLoading();
    const Reply reply = co_await api_.send(form.path, form.request());
    // No answer: the overlay's watchdog ends this, and the form keeps its lock until the lobby loads again.
    if (!reply.hadBody) co_return;

    if (reply.succeeded()) {
        form.info.setText(placed);
        form.empty();
        placedForm_ = &form;
        // Encoded after the fields were emptied, so it describes the form as the success left it.
        // A further tap with nothing typed gives the same body and is ignored, which keeps the
        // success message in place; once an amount of 500 is typed, the body differs and the
        // request is sent.
        placedAs_ = form.request().encode().body;
        unlock(form);
        lobby_.RefreshData();
    } else {
        // A reply that cannot be read says so, rather than leaving the form silent.
        form.info.setText(reply.empty() ? Constant::somethingWentWrong : reply.message);
        unlock(form);
    }
    // Reached after both success and refusal, once the form's message is set.
    hideLoading();
}

} // namespace marvolt
