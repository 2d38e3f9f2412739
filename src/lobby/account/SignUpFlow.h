// Creating an account, from the normal form or the one for a Facebook user, and confirming its mobile number.
#pragma once

#include "lobby/account/ResendCountdown.h"
#include "lobby/core/LobbyApi.h"
#include "lobby/core/LobbyConcern.h"

namespace marvolt {

class SignUpFlow : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(SignUpFlow)
    MARVOLT_WIDGET(marvolt::Node, SignupUI)
    MARVOLT_WIDGET(marvolt::Input, inpsignname)
    MARVOLT_WIDGET(marvolt::Input, inpsignusername)
    MARVOLT_WIDGET(marvolt::Input, inpsignnemail)
    MARVOLT_WIDGET(marvolt::Input, inpmobile)
    MARVOLT_WIDGET(marvolt::Input, inprefcode)
    // The form sends no password, so the view does not ask for these two.
    MARVOLT_WIDGET(marvolt::Input, inpsignpass1)
    MARVOLT_WIDGET(marvolt::Input, inpsignpass2)
    MARVOLT_WIDGET(marvolt::Toggle, tglSinupT_C)
    MARVOLT_WIDGET(marvolt::Text, txtsignupinfo)

    MARVOLT_WIDGET(marvolt::Node, FacbookSignUpUI)
    MARVOLT_WIDGET(marvolt::Input, inpfbname)
    MARVOLT_WIDGET(marvolt::Input, inpfbusername)
    MARVOLT_WIDGET(marvolt::Input, inpfbemail)
    MARVOLT_WIDGET(marvolt::Input, inpfbphone)
    MARVOLT_WIDGET(marvolt::Input, inpfbrefcode)
    MARVOLT_WIDGET(marvolt::Toggle, tglFBSinupT_C)
    MARVOLT_WIDGET(marvolt::Text, txtfbsignupinfo)

    MARVOLT_WIDGET(marvolt::Node, OtpUI)
    MARVOLT_WIDGET(marvolt::Input, inpOtp)
    MARVOLT_WIDGET(marvolt::Button, btnotpresend)
    MARVOLT_WIDGET(marvolt::Message, txtOptinfo)

public:
    explicit SignUpFlow(TitleScreen& lobby);

    Q_INVOKABLE void Action_SignupOpen();
    Q_INVOKABLE void Action_SignupClose();
    Q_INVOKABLE void Action_SignUp();
    Q_INVOKABLE void Action_FB_Signup();
    Q_INVOKABLE void Action_FBSignUpClose();
    Q_INVOKABLE void Action_OtpClose();
    Q_INVOKABLE void Action_Otp_Ok();
    Q_INVOKABLE void Action_Otp_Resend();
    void Action_OtpOpen();
    void Action_Lobby_Open();

    /// Shows the answer to a "send_otp" for a sign-up that was begun earlier.
    void showCodeSent(const Reply& reply);

    ResendCountdown Otp_ResendTimer{*this, btnotpresend};

private:
    struct Applicant {
        QString email, mobile, name, referralCode, username;
    };

    void ClearSignUpFiled();
    Routine SignUpProcess();
    Routine SignUpFBProcess();
    Form formFor(const Applicant& applicant, const Form& socialIds);
    /// True once the account is made, and the code panel is taking the place of `panel`.
    Task<bool> submit(Form form, Node& panel, Text& info);
    Routine Otp_Verify_Process(QString otp);
    Routine Otp_Resend_Process();
};

} // namespace marvolt
