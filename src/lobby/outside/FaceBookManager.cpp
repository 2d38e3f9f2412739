/*
 * Wraps the Facebook login and keeps what it yields: the login state, the token record, the names
 * and the picture. Initialising and logging in both lead to `GetProfile`, which starts two
 * independent requests, so names and picture may arrive in either order. Listeners learn of a
 * login and of the picture through separate events.
 */
#include "lobby/outside/FaceBookManager.h"

#include "shell/App.h"

namespace marvolt {
namespace {

QStringList textsOf(const Json& list) {
    QStringList texts;
    // Anything but an array gives an empty list, so a reply without permissions can still be read.
    for (const Json& item : list.isArray() ? list.items() : Json::Array()) texts.append(item.textOr());
    return texts;
}

} // namespace

FBLOGINCLASS FBLOGINCLASS::read(const Json& json) {
    // The values are matched by position, so their order must follow that of the fields in the
    // class.
    return {json["permissions"].textOr(),          json["expiration_timestamp"].textOr(),
            json["access_token"].textOr(),         json["user_id"].textOr(),
            json["last_refresh"].textOr(),         textsOf(json["granted_permissions"]),
            textsOf(json["declined_permissions"]), json["callback_id"].textOr()};
}

FaceBookManager::FaceBookManager(App& app) : Owner(app.clock), app_(app), sdk_(app.platform.social) {
    listen(sdk_.gameShown, [this](bool shown) { SetOnHide(shown); });
}

void FaceBookManager::Init() {
    // An initialised SDK only has its login state read again; the first initialisation also
    // fetches the profile, in `SetInit`.
    if (sdk_.isInitialised())
        IsLoggedIn = sdk_.isLoggedIn();
    else
        sdk_.initialise([this] { SetInit(); });
}

void FaceBookManager::SetInit() {
    if (sdk_.isLoggedIn()) GetProfile();
    IsLoggedIn = sdk_.isLoggedIn();
}

void FaceBookManager::SetOnHide(bool isGameShown) {
    // Time stands still while the SDK covers the game, and runs at normal speed once it is shown
    // again.
    app_.clock.setTimeScale(isGameShown ? 1 : 0);
}

Routine FaceBookManager::logIn() {
    FBLoginCallBack(co_await sdk_.logIn({"public_profile"}));
}

void FaceBookManager::FBLoginCallBack(const SocialResult& result) {
    // A failed login leaves the earlier token record and user id in place, and raises no event.
    if (!result.ok()) return app_.hud.HudHide();
    FBLOG = FBLOGINCLASS::read(result.data);
    MyId = FBLOG.user_id;
    if (sdk_.isLoggedIn()) {
        IsLoggedIn = true;
        GetProfile();
    } else {
        app_.hud.HudHide();
    }
    // Does not wait for the profile, so listeners may find the names and the picture not yet
    // filled in.
    onComplateLogin.raise(result);
}

void FaceBookManager::GetProfile() {
    start(DisplayUserName());
    start(GetProfilePicURL());
}

Routine FaceBookManager::DisplayUserName() {
    const SocialResult result = co_await sdk_.get("/me?fields=first_name,last_name,name,email");
    if (!result.ok()) co_return;
    const auto take = [&](QString& field, const char* key) {
        // A missing key keeps the earlier value: a reply without "last_name" leaves LastName as it
        // was.
        if (!result.data[key].isMissing()) field = result.data[key].textOr();
    };
    take(UserName, "name");
    take(FirstName, "first_name");
    take(LastName, "last_name");
    // Logs only whether an address came, and not the address itself.
    app_.log.write(result.data.has("email") ? "The profile has an e-mail address" : "No e-mail address came");
}

Routine FaceBookManager::GetProfilePicURL() {
    const SocialResult result = co_await sdk_.get("/me/picture?type=square&height=128&width=128");
    // A reply without a picture counts as a failure, so the earlier one stays and no event is
    // raised.
    if (!result.ok() || result.picture.isNull()) co_return;
    ProfilePic = result.picture;
    pictureArrived.raise(ProfilePic);
}

void FaceBookManager::LogOut() {
    if (sdk_.isLoggedIn()) sdk_.logOut();
}

} // namespace marvolt
