// The signed-in user's session and settings, and the fixed values of this build.
#pragma once

#include "shell/settings/Settings.h"
#include "shell/settings/Stored.h"

namespace marvolt {

// Gathers the stored values as members that read and write by themselves. It holds only references
// to the two stores, so both must outlive it.
class GameDefaults {
    // Both references must stay declared above the stored values, whose initialisers use them;
    // members are initialised in order of declaration.
    Zelkar::SecurePrefs& secure_;
    Preferences& plain_;

public:
    // The addresses are copied once and are const. `Settings::completeAddresses` therefore has to
    // run first, or a `socketUrl` left empty stays empty here.
    GameDefaults(Zelkar::SecurePrefs& secure, Preferences& plain, const Settings& settings)
        : secure_(secure),
          plain_(plain),
          APIURL(settings.apiUrl),
          SOCKETURL(settings.socketUrl),
          SESSION_DATA(settings.sessionData) {}

    static constexpr int VERSION = 28;
    static constexpr auto NetSwitchWarning =
        "Note : Turn Off your wi-fi and play on mobile data to prevent network switch and piece stuck.";
    static constexpr auto BAT_AMOUNT = "ba";
    static constexpr auto AVATAR_NUMBER = "an";
    const QString APIURL;
    const QString SOCKETURL;
    const QString SESSION_DATA;

    /// The session token.
    StoredSecret AUTH_KEY{secure_, plain_, "auth_key"};
    // Writing an empty text removes this token, whereas an empty write to the `Stored<QString>`
    // values below changes nothing.
    StoredSecret customerSupportToken{secure_, plain_, "WEB_TOKEN"};

    /// The server's record id; `USERID` is the numeric one.
    Stored<QString> MYUSERID{secure_, "my_user_id"};
    Stored<QString> USERID{secure_, "userid"};
    Stored<QString> USERNAME{secure_, "username"};
    Stored<QString> FULLNAME{secure_, "fullname"};
    Stored<QString> EMAIL{secure_, "email"};
    Stored<QString> PHONE{secure_, "phone"};
    Stored<QString> REFCODE{secure_, "refcode"};
    Stored<QString> PROFILEPIC{secure_, "profilepic"};
    Stored<QString> PUSHID{secure_, "pushid"};
    Stored<QString> WHATSUPNO{secure_, "whatsupno"};
    Stored<QString> CONTACTEMAIL{secure_, "contactemail"};

    /// The deposit balance; `WINAMOUNT` is that of the winnings.
    Stored<double> WALLET{secure_, "wallet"};
    Stored<double> WINAMOUNT{secure_, "_winamount"};

    // For these numbers, 0 can mean never stored, while -1 can mean that the record was damaged.
    Stored<int> LASTCOLOR{secure_, "lastcolor"};
    Stored<int> TOTALMATCH{secure_, "total_match"};
    Stored<int> TOTALWINMATCH{secure_, "total_win"};
    Stored<int> PLAYERID{secure_, "playerid"};

    // Flags are stored as the numbers 1 and 0. Switching one off writes "0", which is not an empty
    // text, so it does replace the earlier record.
    Stored<bool> EMAIL_VERIFIED{secure_, "email_verified"};
    Stored<bool> MOBILE_VERIFIED{secure_, "mobile_verified"};
    Stored<bool> IsNameValid{secure_, "isNameValid"};
    Stored<bool> VIBRATION{secure_, "_vibration"};
    Stored<bool> NOTIFICATION{secure_, "_notification"};
    Stored<bool> ANIMATION{secure_, "_animation"};

    // These bypass the cipher and its check. An empty text is passed on to the store instead of
    // being ignored.
    StoredPlain AvatarLink{plain_, "AVATAR_LINK"};
    StoredPlain CelebritySplashScreenServerFileUrl{plain_, "CELEBRITY_SPLASH_SCREEN_SERVER_FILE_URL"};
    StoredPlain CelebritySplashScreenLocalFileUrl{plain_, "CELEBRITY_SPLASH_SCREEN_LOCAL_FILE_URL"};
    StoredPlain CelebritySplashScreenEnabled{plain_, "CELEBRITY_SPLASH_SCREEN_ENABLED"};
    StoredPlain PrivateRoomCode{plain_, "PRIVATE_ROOM_CODE"};

    /// The debug hook. It writes nothing, whatever it is given.
    static void MyLog(const QString&) {}
    static void MyLog(int) {}
};

} // namespace marvolt
