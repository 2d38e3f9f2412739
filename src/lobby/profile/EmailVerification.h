// Confirming the e-mail address by a code. The step follows every sign-up, and comes back until it is either
// finished or skipped.
#pragma once

#include "lobby/account/ResendCountdown.h"
#include "lobby/core/LobbyConcern.h"

namespace marvolt {

class EmailVerification : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(EmailVerification)
    MARVOLT_WIDGET(marvolt::Panel, VerifyEmailUI)
    MARVOLT_WIDGET(marvolt::Input, inpVerifyEmail)
    MARVOLT_WIDGET(marvolt::Text, txtVerifyemailInfo)
    MARVOLT_WIDGET(marvolt::Panel, emailOtpUI)
    MARVOLT_WIDGET(marvolt::Input, inpOtpEmail)
    MARVOLT_WIDGET(marvolt::Button, EmailResendOtpTimer)
    MARVOLT_WIDGET(marvolt::Button, EmailSkipButton)
    MARVOLT_WIDGET(marvolt::Button, EmailCloseButton)
    MARVOLT_WIDGET(marvolt::Message, txtVerifyemaiOTPInfo)

public:
    explicit EmailVerification(TitleScreen& lobby);

    Q_INVOKABLE void Action_Email_Veri_Open();
    Q_INVOKABLE void Action_Email_Veri_Close() { close(VerifyEmailUI); }
    Q_INVOKABLE void Action_Verify_Email();
    Q_INVOKABLE void Action_Resent_Verify_Email();
    Q_INVOKABLE void Action_Verify_Email_Otp();
    Q_INVOKABLE void Action_Skip_Email_Verification();
    Q_INVOKABLE void closeCodePanel() { close(emailOtpUI); }

    /// Shows or hides the code panel, by where the step stands.
    void CheckEmailOtpStatus();
    void beginAfterSignUp() { start(sendFirstCode()); }

private:
    Routine sendFirstCode();
    Routine Email_Verfy_Process(QString email);
    Routine Email_otp_Verfy_Process();
    void OnOkButtonClick();
    void showCodePanel();
    void setProgress(const QString& progress);

    ResendCountdown EmailOtp_ResendTimer{*this, EmailResendOtpTimer};
};

} // namespace marvolt
