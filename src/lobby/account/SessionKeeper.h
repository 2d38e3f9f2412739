// The one session of the lobby: its check at the start, its refresh, and its end.
#pragma once

#include "lobby/account/UserRecord.h"
#include "lobby/core/LobbyConcern.h"

namespace marvolt {

class SessionKeeper : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(SessionKeeper)

public:
    using LobbyConcern::LobbyConcern;

    /// Opens the lobby, an unfinished sign-in or the title panel.
    Routine checkStoredSession();
    /// Runs the action if the server still accepts the session.
    void CustomAutoLogin(std::function<void()> onSuccessAction) {
        start(recheck(std::move(onSuccessAction)));
    }
    void RefreshData() { start(RefreshDataProcess()); }
    Q_INVOKABLE void Action_LogOut();
    void DeleteSession();

    /// Stores the record and shows it. One that cannot be read is reported, and nothing of it is kept.
    std::optional<UserRecord> adopt(const Json& data, const UserRecord::Reader& reader);

    /// The number of the last accepted login request.
    Stored<QString> Mobile{app_.securePrefs, "mobile"};
    /// Where an unfinished sign-in stands: "true" a sign-up and "false" a login wait for their code, "close"
    /// the player has left the code panel, "profile" the e-mail step was begun from the profile.
    Stored<QString> IsSignUp{app_.securePrefs, "isSignUp"};
    Stored<QString> Password{app_.securePrefs, "password"};

private:
    Routine resumeSignIn();
    Routine recheck(std::function<void()> action);
    Routine RefreshDataProcess();
    void showTitle();
    void forgetEverything();
};

} // namespace marvolt
