// The withdrawal panel and its five forms: bank transfer (IMPS), UPI, Paytm, PhonePe and Google Pay. The
// forms differ only by their inputs, their checks and their request, so one routine sends all five. The
// server decides whether a withdrawal is allowed; the app checks only that a form is complete.
#pragma once

#include "lobby/core/LobbyConcern.h"

namespace marvolt {

class UpdateProfile;

class Withdrawals : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(Withdrawals)
    MARVOLT_WIDGET(marvolt::Panel, WithdrwalUI)

    MARVOLT_WIDGET(marvolt::Panel, WithdrwalBankUI)
    MARVOLT_WIDGET(marvolt::Input, inpacconntno)
    MARVOLT_WIDGET(marvolt::Input, inpConfirmAcconntNo)
    MARVOLT_WIDGET(marvolt::Input, inpifsccode)
    MARVOLT_WIDGET(marvolt::Input, inpbankamount)
    MARVOLT_WIDGET(marvolt::Input, inpaccountname)
    MARVOLT_WIDGET(marvolt::Input, inpbankname)
    MARVOLT_WIDGET(marvolt::Input, inpbrnachcode)
    MARVOLT_WIDGET(marvolt::Text, txtWithrawaBankInfo)

    MARVOLT_WIDGET(marvolt::Panel, WithdrwalUpiUI)
    MARVOLT_WIDGET(marvolt::Input, inpUpiid)
    MARVOLT_WIDGET(marvolt::Input, inpUpiamount)
    MARVOLT_WIDGET(marvolt::Text, txtWithrawaUpiInfo)

    MARVOLT_WIDGET(marvolt::Panel, WithdrwalPaytmUI)
    MARVOLT_WIDGET(marvolt::Input, inppaytmmonum)
    MARVOLT_WIDGET(marvolt::Input, inppaytmamount)
    MARVOLT_WIDGET(marvolt::Text, txtWithrawaPaytmInfo)

    MARVOLT_WIDGET(marvolt::Panel, WithdrwalPhonepayUI)
    MARVOLT_WIDGET(marvolt::Input, inpphonepayMob)
    MARVOLT_WIDGET(marvolt::Input, inpPhonepayUPI)
    MARVOLT_WIDGET(marvolt::Input, inpphonepayamount)
    MARVOLT_WIDGET(marvolt::Text, txtWithdrealPhonepayInfo)

    MARVOLT_WIDGET(marvolt::Panel, WithdrwalGooglepayUI)
    MARVOLT_WIDGET(marvolt::Input, inpGooglepayMob)
    MARVOLT_WIDGET(marvolt::Input, inpGooglepayUPI)
    MARVOLT_WIDGET(marvolt::Input, inpGooglepayamount)
    MARVOLT_WIDGET(marvolt::Text, txtWithdrealGooglepayInfo)

public:
    /// One form: what it shows, what it checks, and what it sends.
    struct PayoutForm {
        Panel& panel;
        Input& amount;
        Text& info;
        /// The bank and UPI forms lock theirs from the tap until an answer comes.
        Button* submit;
        /// Gives the refusal of an incomplete form, or nothing.
        std::function<std::optional<QString>()> refusal;
        /// The path and the whole form, in the order in which the server reads it.
        QString path;
        std::function<Form()> request;
        /// After a placed request.
        std::function<void()> empty;
    };

    Withdrawals(TitleScreen& lobby, UpdateProfile& namePrompt);

    Q_INVOKABLE void Action_Open_Withdrwal();
    Q_INVOKABLE void Action_Close_Withdrwal() { close(WithdrwalUI); }

    Q_INVOKABLE void Action_Open_Bank_With();
    Q_INVOKABLE void Action_Close_Bank_With() { close(WithdrwalBankUI); }
    Q_INVOKABLE void Action_Withdrwal_Bank_Requrest() { lockAndSend(bank_); }
    Q_INVOKABLE void Action_Open_UPI_With();
    Q_INVOKABLE void Action_Close_UPI_With() { close(WithdrwalUpiUI); }
    Q_INVOKABLE void Action_Withdrwal_UPI_Requrest() { lockAndSend(upi_); }
    Q_INVOKABLE void Action_Open_Paytm_With();
    Q_INVOKABLE void Action_Close_Paytm_With() { close(WithdrwalPaytmUI); }
    Q_INVOKABLE void Action_Withdrwal_Paytm_Requrest() { tapAndSend(paytm_); }
    Q_INVOKABLE void Action_Open_Phonepay_With() { openWallet(phonePe_, inpphonepayMob, inpPhonepayUPI); }
    Q_INVOKABLE void Action_Close_Phonepay_With() { close(WithdrwalPhonepayUI); }
    Q_INVOKABLE void Action_Withdrwal_PhonePay_Requrest() { tapAndSend(phonePe_); }
    Q_INVOKABLE void Action_Open_GooglePay_With() {
        openWallet(googlePay_, inpGooglepayMob, inpGooglepayUPI);
    }
    Q_INVOKABLE void Action_Close_GooglePay_With() { close(WithdrwalGooglepayUI); }
    Q_INVOKABLE void Action_Withdrwal_GooglePay_Requrest() { tapAndSend(googlePay_); }
    Q_INVOKABLE void Action_Upload_Doc() { tap(); }

    /// The older bank prefill and bank request, which no flow reaches.
    void openOlderBankForm() { start(GetSavedBankDetails()); }
    void sendOlderBankRequest() { start(Withdrwal_Bank_Proccess()); }

private:
    Routine GetSavedBankDetails_NewAPI();
    Routine GetSavedUpiDetails();
    Routine GetSavedBankDetails();
    Routine Withdrwal_Bank_Proccess();
    /// Runs the bank, UPI, Paytm, PhonePe or Google Pay request.
    Routine send(const PayoutForm& form);

    void lockAndSend(const PayoutForm& form);
    void tapAndSend(const PayoutForm& form);
    void startSending(const PayoutForm& form);
    /// Whether the form's button is there to be pressed: Enter in a field goes by the same rule.
    static bool canSubmit(const PayoutForm& form);
    void openWallet(const PayoutForm& form, Input& mobile, Input& upiId);
    void unlock(const PayoutForm& form);
    /// The form with "session-data" in developer mode, where the request takes it.
    Form withSessionData(Form form) const;

    UpdateProfile& namePrompt_;
    const PayoutForm bank_;
    const PayoutForm upi_;
    const PayoutForm paytm_;
    const PayoutForm phonePe_;
    const PayoutForm googlePay_;
    /// The request under way: a second tap sends no second withdrawal.
    RoutineHandle sending_;
    /// The last form whose request was placed, and what it would send now. A tap on it before anything has
    /// been typed is the second of a double tap, and leaves the answer to the first.
    const PayoutForm* placedForm_ = nullptr;
    QByteArray placedAs_;
};

} // namespace marvolt
