#include "lobby/account/SessionKeeper.h"

#include "lobby/TitleScreen.h"
#include "lobby/outside/FaceBookManager.h"

namespace marvolt {
namespace {

constexpr int sessionEnded = 3;

} // namespace

Routine SessionKeeper::checkStoredSession() {
    if (api_.token().isEmpty()) co_return showTitle();

    showLoading();
    const Reply reply = co_await api_.post("auto_login");
    if (!reply.succeeded()) {
        if (!reply.empty()) defaults_.AUTH_KEY.set("");
        co_return showTitle();
    }
    const auto record =
        adopt(reply.data(), {.optional = {"referral_code", "win_wallet", "total_win", "web_token"}});
    if (!record) co_return showTitle();

    lobby_.publicTables.AddValuesInDropDown();
    lobby_.settings.CheckSettings();
    if (record->otpVerified != true) co_return co_await resumeSignIn();

    lobby_.socket.CallInvoke();
    slideY(lobby_.login.loginUi, -600);
    lobby_.email.CheckEmailOtpStatus();
    lobby_.LobbyUI.show();
    // The answer to "join" hides the overlay, unless it came before the overlay did.
    if (lobby_.socket.ISRegistred && !app_.handOver.AlreadyJoined) hideLoading();
}

Routine SessionKeeper::resumeSignIn() {
    const QString progress = IsSignUp.get();
    if (progress == "true") {
        const Reply reply = co_await api_.send("send_otp", {{"token", api_.token()}});
        if (!reply.empty()) lobby_.signUp.showCodeSent(reply);
    } else if (progress == "false") {
        lobby_.login.Login_Sent_OTP_Process(Mobile.get());
    } else {
        showTitle();
    }
}

void SessionKeeper::showTitle() {
    slideY(lobby_.TitleUI, 0);
    hideLoading();
}

std::optional<UserRecord> SessionKeeper::adopt(const Json& data, const UserRecord::Reader& reader) {
    auto record = UserRecord::read(data, reader);
    if (!record) {
        reportUnusableReply();
        return std::nullopt;
    }
    record->storeIn(defaults_);
    if (!record->facebookId.value_or("").isEmpty()) lobby_.passwords.btnchangepws.hide();
    lobby_.profile.SetUserData();
    lobby_.userRecordStored.raise();
    return record;
}

// Over a slow line the check can take many seconds, so the tap shows at once that it was taken, and the
// overlay's watchdog turns a server that never answers into the no-connection dialog. A check that fails says
// so, as the player would otherwise be left in the lobby wondering what became of the tap.
Routine SessionKeeper::recheck(std::function<void()> action) {
    showLoading();
    const Reply reply = co_await api_.post("auto_login");
    hideLoading();
    if (reply.succeeded()) co_return action();
    if (reply.status == sessionEnded) co_return DeleteSession();
    notify(reply.empty() || reply.message.isEmpty() ? QString(Constant::somethingWentWrong) : reply.message);
}

Routine SessionKeeper::RefreshDataProcess() {
    if (api_.token().isEmpty()) {
        slideY(lobby_.TitleUI, 0);
    } else {
        showLoading();
        const Reply reply = co_await api_.post("auto_login");
        if (reply.succeeded() && adopt(reply.data(), {.optional = {"total_win"}, .ignored = {"web_token"}})) {
            lobby_.email.CheckEmailOtpStatus();
            hideLoading();
        }
    }
    lobby_.settings.CheckSettings();
}

void SessionKeeper::Action_LogOut() {
    tap();
    showLoading();
    app_.socket.close();
    forgetEverything();
}

void SessionKeeper::DeleteSession() {
    slideY(lobby_.TitleUI, 0, 0.3);
    forgetEverything();
}

void SessionKeeper::forgetEverything() {
    lobby_.LobbyUI.hide();
    lobby_.settings.Action_Settings_Close();
    app_.prefs.deleteAll();
    lobby_.socket.ISRegistred = false;
    if (auto& facebook = app_.service<FaceBookManager>(); facebook.IsLoggedIn) facebook.LogOut();
    lobby_.profile.resetPicture();
    // Every lobby start sends the chosen avatar again, and would give it to the next account.
    lobby_.avatars.selectedAvatarData.reset();
    hideLoading();
    app_.scenes.load(SceneNumber::boot);
}

} // namespace marvolt
