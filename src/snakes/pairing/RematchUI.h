// The hop between a match and its rematch. The two players meet again in a room named by their agreed code,
// which the first of them creates; from there on it is a pairing like any other.
#pragma once

#include "snakes/pairing/MatchMackingScreen.h"

namespace marvolt::snakes {

class RematchUI : public SnakesBehaviour {
    Q_OBJECT
    MARVOLT_MODEL(RematchUI)
    /// Why there will be no rematch.
    MARVOLT_WIDGET(marvolt::Text, infoText)

public:
    /// The preference that carries the code over from the results.
    static constexpr auto codeKey = "rematch_room_code";

    RematchUI(App& app, RoomHelper& kit, MatchMackingScreen& waiting)
        : SnakesBehaviour(app), kit_(kit), waiting_(waiting) {}

    void begin();
    Q_INVOKABLE void OnClickBtnHome() { waiting_.OnExitYesButtonClicked(); }

private:
    Routine RequestGame();
    void SearchOnlinePlayer();
    void createRoom(const QString& code);

    RoomHelper& kit_;
    MatchMackingScreen& waiting_;
    int attemptsLeft_ = 3;
};

class RestartScene : public Scene {
    Q_OBJECT
    MARVOLT_MODEL(RestartScene)

public:
    explicit RestartScene(App& app) : Scene(app.clock, "Marvolt/Snakes/RestartScreen"), app(app) {}

    void begin() override { rematch.begin(); }

    App& app;
    RoomHelper kit{app};
    PlayerJoinedCallback pairing{app};
    MatchMackingScreen matchmaking{app, kit, pairing};
    RematchUI rematch{app, kit, matchmaking};

    MARVOLT_EXPOSE(marvolt::snakes::MatchMackingScreen, matchmaking)
    MARVOLT_EXPOSE(marvolt::snakes::RematchUI, rematch)
};

} // namespace marvolt::snakes
