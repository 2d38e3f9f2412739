// Setting a forgotten password by a code to the mobile number, and changing a known one.
#pragma once

#include "lobby/account/ResendCountdown.h"
#include "lobby/core/LobbyConcern.h"

namespace marvolt {

// Holds two separate flows. The first two groups of widgets serve the forgotten password and the
// last group the change of a known one. Each flow reports on message lines of its own.
class PasswordFlows : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(PasswordFlows)
    MARVOLT_WIDGET(marvolt::Node, ForgotUI)
    MARVOLT_WIDGET(marvolt::Input, inpforgotMobileNo)
    MARVOLT_WIDGET(marvolt::Button, SendForgotOtpButton)
    MARVOLT_WIDGET(marvolt::Text, txtforgotinfo)
    MARVOLT_WIDGET(marvolt::Message, txtOTPinfo)

    MARVOLT_WIDGET(marvolt::Panel, ForgotChangePasswordUI)
    MARVOLT_WIDGET(marvolt::Input, inpForgotOtp)
    MARVOLT_WIDGET(marvolt::Input, ForgotinpCPNewPws1)
    MARVOLT_WIDGET(marvolt::Input, ForgotinpCPNewPws2)
    MARVOLT_WIDGET(marvolt::Message, FogotChangePassInfotext)
    MARVOLT_WIDGET(marvolt::Button, Resendnotpresend)
    MARVOLT_WIDGET(marvolt::Node, FOrgotSuccessUI)
    MARVOLT_WIDGET(marvolt::Text, ForgotSuccessMsg)

    MARVOLT_WIDGET(marvolt::Button, btnchangepws)
    MARVOLT_WIDGET(marvolt::Panel, ChangePasswordUI)
    MARVOLT_WIDGET(marvolt::Input, inpCPOldPws)
    MARVOLT_WIDGET(marvolt::Input, inpCPNewPws1)
    MARVOLT_WIDGET(marvolt::Input, inpCPNewPws2)
    MARVOLT_WIDGET(marvolt::Message, txtChangePwsinfo)

public:
    explicit PasswordFlows(TitleScreen& lobby);

    Q_INVOKABLE void Action_ForgotOpen();
    Q_INVOKABLE void Action_ForgotClose();
    Q_INVOKABLE void Action_Forgot_SentOTP();
    Q_INVOKABLE void Action_ForgotOtp_Resend();
    // Needs a number in `mobile`, which Action_Forgot_SentOTP() leads to.
    Q_INVOKABLE void Action_ChangePassOtp();
    Q_INVOKABLE void Action_CloseChangePassOtp();
    Q_INVOKABLE void Action_OK_ForgotSuccess();

    Q_INVOKABLE void Action_Open_ChangePws();
    Q_INVOKABLE void Action_Close_ChangePws();
    Q_INVOKABLE void Action_Change_Password();

private:
    // Copies `number` into `mobile` before sending, so the later steps name that number whatever
    // the input field then holds.
    Routine SentOTP(QString number);
    // Changes only the message line and the countdown, and moves no panel.
    Routine ForgotOtp_ResendProcess();
    Routine Forgot_Change_pass_process(QString otp);
    // Reads the three fields itself, and sends only if none is empty and the two new passwords
    // match.
    Routine Change_pass_process();
    // Called on opening and after a successful change, but not on closing.
    void clearChangeInputs();

    /// The number of the first send. It is not stored.
    QString mobile;
    // Takes Resendnotpresend, so it stays declared below the widgets.
    ResendCountdown ForgotOtp_ResendTimer{*this, Resendnotpresend};
};

} // namespace marvolt
