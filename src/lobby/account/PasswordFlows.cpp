/*
 * Resets a forgotten password and changes a known one. In the reset, SentOTP() requests a code and
 * keeps the number in `mobile`, which the resend and the final request send again, so both depend
 * on an earlier send. Each successful step moves on from ForgotUI to ForgotChangePasswordUI to
 * FOrgotSuccessUI, and from there back to the login panel. The change of a known password is a
 * single request from its own panel and shares no state with the reset.
 */
#include "lobby/account/PasswordFlows.h"

#include "lobby/TitleScreen.h"

namespace marvolt {

PasswordFlows::PasswordFlows(TitleScreen& lobby) : LobbyConcern(lobby) {
    ForgotUI.setY(-600);
    FOrgotSuccessUI.setX(600);
}

void PasswordFlows::Action_ForgotOpen() {
    tap();
    // An earlier send may have left the button locked.
    SendForgotOtpButton.setInteractable(true);
    // The login panel leaves towards 600 while ForgotUI arrives at 0, and Action_ForgotClose()
    // brings the login panel back.
    slideY(lobby_.login.loginUi, 600);
    slideY(ForgotUI, 0);
    inpforgotMobileNo.clear();
    txtforgotinfo.clear();
    txtOTPinfo.clear();
}

void PasswordFlows::Action_ForgotClose() {
    tap();
    slideY(lobby_.login.loginUi, 0);
    slideY(ForgotUI, -600);
}

void PasswordFlows::Action_Forgot_SentOTP() {
    txtforgotinfo.clear();
    if (inpforgotMobileNo.text().isEmpty()) return;
    // Locked before the routine starts, so that a second tap does not request another code while
    // the first request is under way.
    SendForgotOtpButton.setInteractable(false);
    start(SentOTP(inpforgotMobileNo.text()));
}

Routine PasswordFlows::SentOTP(QString number) {
    co_await seconds(0.6);
    mobile = number;
    const Reply reply = co_await api_.postAsGuest("get-otp", {{"mobile_no", mobile}});
    if (reply.empty()) co_return;

    txtOTPinfo.report(reply.message, reply.succeeded());
    SendForgotOtpButton.setInteractable(true);
    if (!reply.succeeded()) co_return;
    slideY(ForgotUI, 600);
    ForgotChangePasswordUI.show();
    ForgotOtp_ResendTimer.start();
}

void PasswordFlows::Action_ForgotOtp_Resend() {
    ForgotOtp_ResendTimer.start();
    tap();
    start(ForgotOtp_ResendProcess());
}

Routine PasswordFlows::ForgotOtp_ResendProcess() {
    // Uses `mobile`, so the code goes to the same number that the reset will name.
    const Reply reply = co_await api_.postAsGuest("get-otp", {{"mobile_no", mobile}});
    if (!reply.empty()) txtOTPinfo.report(reply.message, reply.succeeded());
    // Reached after every reply, empty and refused ones included.
    ForgotOtp_ResendTimer.lockInAMinute();
}

void PasswordFlows::Action_ChangePassOtp() {
    FogotChangePassInfotext.clear();
    tap();
    start(Forgot_Change_pass_process(inpForgotOtp.text()));
}

// The code is passed on as it was typed. The passwords are checked here, and a missing or
// differing one ends the routine before any request.
Routine PasswordFlows::Forgot_Change_pass_process(QString otp) {
    const QString password = ForgotinpCPNewPws1.text();
    if (password.isEmpty() || ForgotinpCPNewPws2.text().isEmpty())
        co_return FogotChangePassInfotext.setText("Please fill all the details");
    if (password != ForgotinpCPNewPws2.text())
        co_return FogotChangePassInfotext.setText("Password & repeat password not match");

    const Reply reply = co_await api_.postAsGuest(
        "otp-pass-reset", {{"mobile_no", mobile}, {"otp", otp}, {"password", password}});
    if (reply.empty()) co_return;
    FogotChangePassInfotext.report(reply.message, reply.succeeded());
    if (!reply.succeeded()) co_return;

    // Cleared only on success, so after a refusal the player can try again without retyping them.
    ForgotinpCPNewPws1.clear();
    ForgotinpCPNewPws2.clear();
    ForgotChangePasswordUI.hide();
    ForgotSuccessMsg.setText(reply.message);
    slideX(FOrgotSuccessUI, 0);
}

void PasswordFlows::Action_CloseChangePassOtp() {
    FogotChangePassInfotext.clear();
    close(ForgotChangePasswordUI);
    slideY(lobby_.login.loginUi, 0);
}

void PasswordFlows::Action_OK_ForgotSuccess() {
    tap();
    slideX(FOrgotSuccessUI, 600);
    slideY(lobby_.login.loginUi, 0);
}

void PasswordFlows::Action_Open_ChangePws() {
    txtChangePwsinfo.clear();
    // Emptied on opening, so that passwords typed on an earlier visit do not reappear.
    clearChangeInputs();
    open(ChangePasswordUI);
}

void PasswordFlows::Action_Close_ChangePws() {
    txtChangePwsinfo.clear();
    close(ChangePasswordUI);
}

void PasswordFlows::Action_Change_Password() {
    txtChangePwsinfo.clear();
    tap();
    start(Change_pass_process());
}

Routine PasswordFlows::Change_pass_process() {
    const QString password = inpCPNewPws1.text();
    if (inpCPOldPws.text().isEmpty() || password.isEmpty() || inpCPNewPws2.text().isEmpty())
        co_return txtChangePwsinfo.setText("Details Missing");
    if (password != inpCPNewPws2.text()) co_return txtChangePwsinfo.setText("Both password not match");

    // Shown only after the checks, whose early returns would otherwise leave the overlay up.
    showLoading();
    const Reply reply = co_await api_.post(
        "password_update", {{"old_password", inpCPOldPws.text()}, {"new_password", password}});
    hideLoading();
    if (reply.empty()) co_return txtChangePwsinfo.setText("Password Change failed");
    // A refusal keeps the typed passwords for another try.
    if (reply.succeeded()) clearChangeInputs();
    if (reply.succeeded() || reply.status == 0) txtChangePwsinfo.report(reply.message, reply.succeeded());
}

void PasswordFlows::clearChangeInputs() {
    for (Input* input : {&inpCPOldPws, &inpCPNewPws1, &inpCPNewPws2}) input->clear();
}

} // namespace marvolt
