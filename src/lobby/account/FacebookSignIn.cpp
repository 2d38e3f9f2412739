/*
 * Turns a completed Facebook login into a lobby session. The manager's completion event starts a
 * routine that posts the credentials, the push id and the device facts. On success enter() adopts
 * the session and then either opens the lobby or requests a code for an unfinished sign-up. A
 * reply that knows no account leads to the sign-up panel, which belongs to SignUpFlow and is only
 * driven from here.
 */
#include "lobby/account/FacebookSignIn.h"

#include "lobby/TitleScreen.h"
#include "lobby/account/DeviceFields.h"
#include "lobby/outside/FaceBookManager.h"
#include "lobby/outside/PushManager.h"

namespace marvolt {
namespace {

constexpr int noAccountYet = 2;

} // namespace

FacebookSignIn::FacebookSignIn(TitleScreen& lobby)
    : LobbyConcern(lobby), manager_(app_.service<FaceBookManager>()) {
    listen(manager_.onComplateLogin, [this](const SocialResult&) { OnLoginComplate(); });
    listen(manager_.pictureArrived, [this](const QImage& picture) { lobby_.profile.SetFBPic(picture); });
}

// This only opens the Facebook login. The game's server is asked later, once the manager reports
// completion.
void FacebookSignIn::Action_FbLogin() {
    tap();
    manager_.FBLogin();
    showLoading();
}

Form FacebookSignIn::loginForm() {
    const DeviceFacts& device = app_.platform.device.facts();
    Form form = manager_.credentials();
    form.add("app_version", QString::number(GameDefaults::VERSION)).add("device_id", device.uniqueId);
    // The field is left out when no push id is known.
    if (const auto pushId = app_.service<PushManager>().idForSignIn()) form.add("onesignal_id", *pushId);
    return withDeviceFacts(form.add("platform", platformName), device);
}

Routine FacebookSignIn::FacebookLoginProcess() {
    showLoading();
    const Reply reply = co_await api_.postAsGuest("fb_login", loginForm());
    if (reply.empty() && reply.hadBody) co_return; // The overlay's watchdog takes over.
    // The loading overlay is still up here, and enter() takes over from this point.
    if (reply.succeeded()) co_return co_await enter(reply.data());

    // Empty replies with a body have already left above, so this one had none.
    if (reply.empty()) txtFbLoginFalied.setText("Facebook login Denied");
    if (reply.status == 0) txtFbLoginFalied.setText(reply.message);
    if (reply.status == noAccountYet) offerSignUp();
    hideLoading();
}

void FacebookSignIn::offerSignUp() {
    slideX(lobby_.signUp.FacbookSignUpUI, 0);
    slideY(lobby_.TitleUI, -700);
    lobby_.signUp.inpfbname.setText(manager_.UserName);
}

Routine FacebookSignIn::enter(Json data) {
    const auto record =
        lobby_.session.adopt(data, {.optional = {"total_win"}, .ignored = {"web_token", "facebook_id"}});
    // Without a record neither the lobby nor the code step is opened.
    if (!record) co_return;

    if (record->otpVerified == true) {
        lobby_.socket.registerNewSession();
        slideY(lobby_.TitleUI, -800);
        lobby_.LobbyUI.show();
        hideLoading();
        co_return app_.service<AppsFlyerEventController>().LoginCompleted.raise(lobby_.appsFlyerData);
    }

    // The account exists but its number is not confirmed, so the code is requested at once,
    // without another tap.
    SignUpFlow& signUp = lobby_.signUp;
    slideY(lobby_.TitleUI, -600);
    slideX(signUp.FacbookSignUpUI, -500);
    const Reply reply = co_await api_.send("send_otp", api_.withSessionData({}).add("token", api_.token()));
    if (reply.empty()) {
        slideY(lobby_.TitleUI, 0); // No other panel is on screen.
        // With a body, the overlay is left to its watchdog, as in FacebookLoginProcess().
        if (!reply.hadBody) hideLoading();
        co_return;
    }
    signUp.showCodeSent(reply);
    // A refusal is shown too, but only a code that was really sent starts the countdown.
    if (reply.succeeded()) signUp.Otp_ResendTimer.start();
}

} // namespace marvolt
