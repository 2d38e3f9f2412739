// Logging in with a mobile number and the one-time code that is sent to it.
#pragma once

#include "lobby/account/ResendCountdown.h"
#include "lobby/core/LobbyConcern.h"

namespace marvolt {

// Two panels take turns: loginUi moves along y and LoginOtpUI along x, and either is in view at 0.
class LoginFlow : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(LoginFlow)
    MARVOLT_WIDGET(marvolt::Node, loginUi)
    MARVOLT_WIDGET(marvolt::Input, inpEnterMobileNo)
    MARVOLT_WIDGET(marvolt::Text, MessageLogin)
    MARVOLT_WIDGET(marvolt::Node, LoginOtpUI)
    MARVOLT_WIDGET(marvolt::Input, inpLoginOtp)
    MARVOLT_WIDGET(marvolt::Button, btnResend)
    MARVOLT_WIDGET(marvolt::Text, messageOtp)

public:
    explicit LoginFlow(TitleScreen& lobby);

    Q_INVOKABLE void AA_Show_LoginUI();
    Q_INVOKABLE void AA_Hide_LoginUI();
    Q_INVOKABLE void AA_LoginButtonClick();
    Q_INVOKABLE void AA_Login_Otp_Ok();
    Q_INVOKABLE void AA_Login_Otp_Resend();
    Q_INVOKABLE void AA_LoginOTP_Close();

    // The login button and the resend both come through here, so a resend is a full new request
    // whose token replaces the stored one.
    void Login_Sent_OTP_Process(const QString& mobileNo) { start(requestCode(mobileNo)); }
    void offerStoredNumber();

private:
    Form loginForm(const QString& mobileNo);
    Routine requestCode(QString mobileNo);
    void showRefusal(const QString& message);
    Routine Login_OTP_Verify(QString otp);
    // Shared by the two ways back, closing the code panel and hiding the login altogether.
    void leaveCodePanel();

    // Takes btnResend, so it stays declared below the widgets.
    ResendCountdown Login_Otp_ResendTimer{*this, btnResend};
};

} // namespace marvolt
