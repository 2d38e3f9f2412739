// Signing in with Facebook, which leads to the lobby, to a sign-up or to an unfinished sign-up's code.
#pragma once

#include "lobby/core/LobbyConcern.h"

namespace marvolt {

class FaceBookManager;

class FacebookSignIn : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(FacebookSignIn)
    MARVOLT_WIDGET(marvolt::Text, txtFbLoginFalied)

public:
    explicit FacebookSignIn(TitleScreen& lobby);

    Q_INVOKABLE void Action_FbLogin();

private:
    void OnLoginComplate() { start(FacebookLoginProcess()); }
    Form loginForm();
    Routine FacebookLoginProcess();
    void offerSignUp();
    Routine enter(Json data);

    FaceBookManager& manager_;
};

} // namespace marvolt
