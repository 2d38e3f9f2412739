// The app's wrapper around the Facebook login: its start, the login itself, the profile and the log-out.
#pragma once

#include "engine/Owner.h"
#include "platform/services/SocialNetwork.h"

namespace marvolt {

class App;

/// A login's result. What the SDK leaves out is empty.
struct FBLOGINCLASS {
    static FBLOGINCLASS read(const Json& json);

    QString permissions, expiration_timestamp, access_token, user_id, last_refresh;
    QStringList granted_permissions, declined_permissions;
    QString callback_id;
};

class FaceBookManager : private Owner {
public:
    explicit FaceBookManager(App& app);

    void Init();
    void FBLogin() { start(logIn()); }
    void LogOut();

    /// "facebook_id", and the "access_token" by which the server can confirm it.
    Form credentials() const { return {{"facebook_id", MyId}, {"access_token", FBLOG.access_token}}; }

    // These are of the last login, and a log-out leaves them.
    bool IsLoggedIn = false;
    QString MyId, UserName, FirstName, LastName;
    QImage ProfilePic;
    FBLOGINCLASS FBLOG;

    /// After a login that was neither cancelled nor failed.
    Event<SocialResult> onComplateLogin;
    Event<QImage> pictureArrived;

private:
    void SetInit();
    void SetOnHide(bool isGameShown);
    Routine logIn();
    void FBLoginCallBack(const SocialResult& result);
    void GetProfile();
    Routine DisplayUserName();
    Routine GetProfilePicURL();

    App& app_;
    SocialLogin& sdk_;
};

} // namespace marvolt
