// A trial of signing in with a partner platform by an authorisation code, and of reading a profile there.
#pragma once

#include "engine/Widgets.h"

namespace marvolt {

class App;

class GameApiManager : public Behaviour {
public:
    explicit GameApiManager(App& app);

    /// `Url` is the address to which the partner sent the player back.
    void GetRequestTokan(const QString& Url) { start(LoadRequerst(Url)); }
    void Action_GetUserProfile() { start(GetProfile()); }

    Text text{this, "text"};

private:
    Routine LoadRequerst(QString Url);
    Routine GetProfile();

    App& app_;
};

} // namespace marvolt
