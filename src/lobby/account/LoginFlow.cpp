/*
 * Logs a player in by mobile number and one-time code. requestCode() posts the number, stores the
 * returned token and slides from the number panel to the code panel. Login_OTP_Verify() then posts
 * the code, adopts the session and opens the lobby. A panel is in view at 0 and parked 600 away
 * from it, and showRefusal() relies on that to tell which panel is in front.
 */
#include "lobby/account/LoginFlow.h"

#include "lobby/TitleScreen.h"
#include "lobby/account/DeviceFields.h"
#include "lobby/outside/PushManager.h"

namespace marvolt {

LoginFlow::LoginFlow(TitleScreen& lobby) : LobbyConcern(lobby) {
    loginUi.setY(-600);
    LoginOtpUI.setX(600);
}

void LoginFlow::offerStoredNumber() {
    MessageLogin.clear();
    inpEnterMobileNo.setText(lobby_.session.Mobile.get());
}

void LoginFlow::AA_Show_LoginUI() {
    tap();
    MessageLogin.clear();
    inpEnterMobileNo.clear();
    slideY(loginUi, 0);
    slideY(lobby_.TitleUI, 600);
}

void LoginFlow::AA_Hide_LoginUI() {
    tap();
    MessageLogin.clear();
    inpEnterMobileNo.clear();
    // Resets the code panel as well, so that a half-typed code is not met again on the next visit.
    leaveCodePanel();
    slideY(lobby_.TitleUI, 0);
    slideY(loginUi, 600);
}

void LoginFlow::AA_LoginButtonClick() {
    tap();
    MessageLogin.clear();
    if (inpEnterMobileNo.text().isEmpty()) return MessageLogin.setText("Incorrect mobile no.");
    Login_Sent_OTP_Process(inpEnterMobileNo.text());
}

// A stored push id wins over the one the push service offers now. With neither, both ids are sent
// as fixed texts, so the form has these two fields in every case.
Form LoginFlow::loginForm(const QString& mobileNo) {
    const DeviceFacts& device = app_.platform.device.facts();
    const QString installId = app_.service<AppsFlyerEventController>().getAppsFlyerId();
    Form form{{"mobile_no", mobileNo}, {"device_id", device.uniqueId}, {"platform", platformName}};

    if (const QString stored = defaults_.PUSHID.get(); !stored.isEmpty()) {
        form.add("appsflyer_id", installId).add("onesignal_id", stored);
    } else if (const auto pushId = app_.service<PushManager>().idForSignIn()) {
        form.add("onesignal_id", *pushId).add("appsflyer_id", installId);
    } else {
        defaults_.PUSHID.set("ABC");
        form.add("onesignal_id", "ABC").add("appsflyer_id", "appsflyerID");
    }
    return withDeviceFacts(form, device);
}

// The number is taken by value, so the routine keeps its own copy across the waits, whatever
// happens to the input field.
Routine LoginFlow::requestCode(QString mobileNo) {
    showLoading();
    const Form form = loginForm(mobileNo);
    co_await seconds(1);
    const Reply reply = co_await api_.postAsGuest("login", form);
    hideLoading();
    if (!reply.succeeded()) co_return showRefusal(reply.empty() ? "Login Failed" : reply.message);

    const QString token = reply.data()["token"].textOr();
    // Success without a token counts as a refusal, and nothing has been stored by then.
    if (token.isEmpty()) co_return showRefusal(Constant::somethingWentWrong);
    defaults_.AUTH_KEY.set(token);
    // Stored only after acceptance, so a refused request leaves the earlier number in place.
    lobby_.session.Mobile.set(mobileNo);
    lobby_.session.IsSignUp.set("false");
    Login_Otp_ResendTimer.start();
    slideY(loginUi, -600);
    inpLoginOtp.clear();
    slideX(LoginOtpUI, 0);
}

// On a refused resend the code panel stands at x 0, so the message appears there too. On a refused
// login resumed at the start it is still parked at x 600, so the login panel slides in to show the
// message.
void LoginFlow::showRefusal(const QString& message) {
    MessageLogin.setText(message);
    // A resend, or a login that is resumed at the start, finds the login panel away.
    if (LoginOtpUI.x() == 0)
        messageOtp.setText(message);
    else
        slideY(loginUi, 0);
}

void LoginFlow::AA_Login_Otp_Ok() {
    if (inpLoginOtp.text().isEmpty()) return;
    showLoading();
    start(Login_OTP_Verify(inpLoginOtp.text()));
}

Routine LoginFlow::Login_OTP_Verify(QString otp) {
    const Reply reply = co_await api_.post("otp_verify", {{"otp", otp}});
    if (reply.empty()) co_return;
    hideLoading();
    if (!reply.succeeded()) co_return messageOtp.setText(reply.message);
    // The user record is taken at index 2 of the raw reply. If adopt() does not accept it, the
    // routine ends before the login is announced.
    if (!lobby_.session.adopt(reply.json.at(2), {.ignored = {"facebook_id"}, .strictFlags = true})) co_return;

    // Set before the event is raised, because the event hands this data to its listeners.
    lobby_.appsFlyerData.loginType = "loginwithOTP";
    app_.service<AppsFlyerEventController>().LoginCompleted.raise(lobby_.appsFlyerData);
    lobby_.session.IsSignUp.set("false");
    lobby_.socket.registerNewSession();
    slideY(loginUi, -600);
    slideX(LoginOtpUI, -600);
    lobby_.LobbyUI.show();
}

void LoginFlow::AA_Login_Otp_Resend() {
    Login_Otp_ResendTimer.start();
    tap();
    // The stored number is used, since it is the one that the last accepted request named.
    Login_Sent_OTP_Process(lobby_.session.Mobile.get());
    Login_Otp_ResendTimer.lockInAMinute();
}

void LoginFlow::AA_LoginOTP_Close() {
    tap();
    inpEnterMobileNo.setText(lobby_.session.Mobile.get());
    leaveCodePanel();
    Login_Otp_ResendTimer.stop();
    lobby_.session.IsSignUp.set("close");
    slideY(loginUi, 0);
}

// Parks the panel at 600, where the constructor put it, so requestCode() can slide it in again.
// After a successful login it goes to -600 instead.
void LoginFlow::leaveCodePanel() {
    inpLoginOtp.clear();
    messageOtp.clear();
    slideX(LoginOtpUI, 600);
}

} // namespace marvolt
