/*
 * Takes a new player from a sign-up form to a confirmed mobile number. Both forms go through
 * formFor() and submit(), which posts them without a token, stores the token and numeric id from
 * the reply and slides in the code panel. Otp_Verify_Process() sends those stored values with the
 * typed code, hands the returned record to the session, and goes on to the e-mail step and the
 * socket. The buttons start these steps as coroutines, and the stored IsSignUp tells a later lobby
 * start where a normal sign-up stopped.
 */
#include "lobby/account/SignUpFlow.h"

#include "lobby/TitleScreen.h"
#include "lobby/account/DeviceFields.h"
#include "lobby/outside/FaceBookManager.h"
#include "lobby/outside/PushManager.h"
#include "platform/Pictures.h"

namespace marvolt {

// Each panel starts away from x = 0, the place where slideX() later shows it.
SignUpFlow::SignUpFlow(TitleScreen& lobby) : LobbyConcern(lobby) {
    SignupUI.setX(-600);
    FacbookSignUpUI.setX(-500);
    OtpUI.setX(500);
}

void SignUpFlow::ClearSignUpFiled() {
    for (Input* input : {&inpsignname, &inpsignnemail, &inpsignpass1, &inpsignpass2, &inpmobile, &inprefcode,
                         &inpsignusername})
        input->clear();
}

void SignUpFlow::Action_SignupOpen() {
    tap();
    ClearSignUpFiled();
    slideY(lobby_.TitleUI, 600);
    slideX(SignupUI, 0);
    txtsignupinfo.clear();
}

void SignUpFlow::Action_SignupClose() {
    tap();
    ClearSignUpFiled();
    slideY(lobby_.TitleUI, 0);
    slideX(SignupUI, -600);
}

void SignUpFlow::Action_FBSignUpClose() {
    tap();
    slideX(FacbookSignUpUI, -500);
    slideY(lobby_.TitleUI, 0);
}

void SignUpFlow::Action_SignUp() {
    tap();
    start(SignUpProcess());
    txtsignupinfo.clear();
}

void SignUpFlow::Action_FB_Signup() {
    tap();
    start(SignUpFBProcess());
}

Routine SignUpFlow::SignUpProcess() {
    // Action_SignUp() clears the info text right after it starts this routine. Waiting a frame
    // lets that happen first, so it cannot wipe a message set below.
    co_await nextFrame();
    txtsignupinfo.clear();
    if (!tglSinupT_C.isOn()) co_return txtsignupinfo.setText("Please Accect Terms & Conditions");
    // The joined text is empty only if all three fields are, so one filled field is enough to go
    // on.
    if ((inpsignnemail.text() + inpmobile.text() + inpsignname.text()).isEmpty())
        co_return txtsignupinfo.setText("Please check the entered data");

    Form form =
        formFor({inpsignnemail.text().trimmed(), inpmobile.text().trimmed(), inpsignname.text().trimmed(),
                 inprefcode.text().trimmed(), inpsignusername.text().trimmed()},
                {});
    if (const auto pushId = app_.service<PushManager>().idForSignIn()) {
        form.add("onesignal_id", *pushId);
        form.add("appsflyer_id", app_.service<AppsFlyerEventController>().getAppsFlyerId());
    } else {
        form.add("appsflyer_id", "ApssflyerdemoID").add("onesignal_id", "ABC");
    }
    // On failure submit() has already dealt with the message and left the form in place, so
    // IsSignUp keeps its old value.
    if (!co_await submit(form, SignupUI, txtsignupinfo)) co_return;

    inpOtp.clear();
    // If the app closes before the code is entered, resumeSignIn() finds "true" at the next start
    // and asks for a new code.
    lobby_.session.IsSignUp.set("true");
    lobby_.appsFlyerData.registerType = "NormalSignup";
}

Routine SignUpFlow::SignUpFBProcess() {
    co_await nextFrame();
    txtfbsignupinfo.clear();
    if (!tglFBSinupT_C.isOn()) co_return txtfbsignupinfo.setText("Please accept T&C");
    if ((inpfbname.text() + inpfbemail.text() + inpfbphone.text() + inpfbusername.text()).isEmpty())
        co_return txtfbsignupinfo.setText("Please check the inputs");

    Form form = formFor(
        {inpfbemail.text(), inpfbphone.text(), inpfbname.text(), inpfbrefcode.text(), inpfbusername.text()},
        app_.service<FaceBookManager>().credentials());
    if (const auto pushId = app_.service<PushManager>().idForSignIn())
        form.add("onesignal_id", *pushId);
    else
        defaults_.PUSHID.set("ABCD");
    if (co_await submit(form, FacbookSignUpUI, txtfbsignupinfo))
        lobby_.appsFlyerData.registerType = "FacebookSignup";
}

// Builds the fields that both forms share. The normal form passes no social ids, so the loop adds
// nothing for it; the Facebook form has its credentials copied in ahead of the platform and device
// id.
Form SignUpFlow::formFor(const Applicant& applicant, const Form& socialIds) {
    Form form{{"email", applicant.email},
              {"mobile_no", applicant.mobile},
              {"name", applicant.name},
              {"app_version", QString::number(GameDefaults::VERSION)},
              {"referral_code", applicant.referralCode},
              {"username", applicant.username}};
    form.addFile("profile_pic", encodePng(lobby_.profile.pictureToUpload()), "pic.png", "image/png");
    for (const QString& name : socialIds.names()) form.add(name, socialIds.value(name));
    return form.add("platform", platformName).add("device_id", app_.platform.device.facts().uniqueId);
}

Task<bool> SignUpFlow::submit(Form form, Node& panel, Text& info) {
    showLoading();
    const Reply reply =
        co_await api_.postAsGuest("signup", withDeviceFacts(form, app_.platform.device.facts()));
    hideLoading();
    // A reply without a status does not compare equal to 0, so only an explicit refusal writes its
    // message here.
    if (reply.status == 0) info.setText(reply.message);
    if (!reply.succeeded()) co_return false;

    const QString token = reply.data()["token"].textOr();
    const QString numericId = reply.data()["numeric_id"].textOr();
    // Status 1 is not enough: with a token but no numeric id the code could not be verified later,
    // so nothing is stored and the form stays.
    if (token.isEmpty() || numericId.isEmpty()) {
        reportUnusableReply();
        co_return false;
    }
    // Both must be stored before the code panel is used, as verifying reads them back and a resend
    // sends the token.
    defaults_.AUTH_KEY.set(token);
    defaults_.USERID.set(numericId);
    txtOptinfo.report(reply.message, true);
    slideX(OtpUI, 0);
    slideX(panel, -500);
    Otp_ResendTimer.start();
    co_return true;
}

// Called by resumeSignIn() while the loading overlay is up, so that is hidden first. The caller
// has already dropped replies without a status.
void SignUpFlow::showCodeSent(const Reply& reply) {
    hideLoading();
    if (reply.succeeded()) {
        txtOptinfo.report(reply.message, true);
        slideX(OtpUI, 0);
    } else {
        txtsignupinfo.setText(reply.message);
        slideX(SignupUI, 0); // No other panel is on screen.
    }
}

void SignUpFlow::Action_OtpOpen() {
    tap();
    slideY(lobby_.login.loginUi, -600);
    slideX(OtpUI, 0);
    inpOtp.clear();
}

void SignUpFlow::Action_OtpClose() {
    tap();
    slideX(OtpUI, 500);
    slideY(lobby_.TitleUI, 0);
    // resumeSignIn() acts on "true" and "false" alone, so after "close" the next start shows the
    // title panel instead of sending another code.
    lobby_.session.IsSignUp.set("close");
}

void SignUpFlow::Action_Lobby_Open() {
    tap();
    slideY(lobby_.login.loginUi, 600);
    slideX(SignupUI, -500);
    slideX(OtpUI, 500);
    lobby_.LobbyUI.show();
}

// An empty code is ignored without a message. Otherwise the routine gets its own copy of the text,
// so clearing the input while it waits does not change the code sent.
void SignUpFlow::Action_Otp_Ok() {
    if (inpOtp.text().isEmpty()) return;
    showLoading();
    start(Otp_Verify_Process(inpOtp.text()));
}

Routine SignUpFlow::Otp_Verify_Process(QString otp) {
    // send() adds nothing by itself, so the token and, in developer mode, the session data are put
    // in here. The code goes last.
    Form form = api_.withSessionData({{"token", api_.token()}, {"numeric_id", defaults_.USERID.get()}});
    const Reply reply = co_await api_.send("otp_verify", form.add("otp", otp));
    // The overlay is left up on purpose when no status came: its watchdog ends the wait for the
    // player.
    if (reply.empty()) co_return;
    if (!reply.succeeded()) {
        hideLoading();
        co_return txtOptinfo.setText(reply.message);
    }
    // Ignored members come out empty even if the reply holds them, so storeIn() leaves their
    // stored values as they were.
    const UserRecord::Reader reader{
        .optional = {"web_token"},
        .ignored = {"otp_verified", "email_verified", "total_match", "total_win", "facebook_id"}};
    // adopt() has already hidden the overlay and told the player, so the code panel simply stays.
    if (!lobby_.session.adopt(reply.data(), reader)) co_return;

    app_.service<AppsFlyerEventController>().SignUpCompleted.raise(lobby_.appsFlyerData);
    app_.service<FacebookEventController>().SignUpCompleted.raise(
        {.registrationMethod = "Registeration Completed"});
    lobby_.email.beginAfterSignUp();
    slideX(OtpUI, 500);
    lobby_.socket.registerNewSession();
}

void SignUpFlow::Action_Otp_Resend() {
    Otp_ResendTimer.start();
    tap();
    start(Otp_Resend_Process());
}

Routine SignUpFlow::Otp_Resend_Process() {
    const Reply reply = co_await api_.post("send_otp");
    if (!reply.empty()) txtOptinfo.report(reply.message, reply.succeeded());
    Otp_ResendTimer.lockInAMinute();
}

} // namespace marvolt
