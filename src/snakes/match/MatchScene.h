// The scene of a match. No server takes part in the play: the client in turn writes each step into the room,
// and both clients act on what comes back.
#pragma once

#include "snakes/match/GameLoader.h"
#include "snakes/match/GameplayUI.h"
#include "snakes/match/PlayerLeftCallback.h"
#include "snakes/match/PlayerManager.h"
#include "snakes/match/RoomSyncManager.h"
#include "snakes/match/TurnClock.h"
#include "snakes/match/WinLostUI.h"
#include "snakes/room/RoomHelper.h"

namespace marvolt::snakes {

class MatchScene : public Scene {
    Q_OBJECT
    MARVOLT_MODEL(SnakesMatchScene)

public:
    /// From the end of the match to its results.
    static constexpr Seconds resultDelay = 2;

    explicit MatchScene(App& app) : Scene(app.clock, "Marvolt/Snakes/SnakesMatch"), app(app) {}
    ~MatchScene() override { app.sound.TimerSoundoff(); }

    void begin() override {
        state.begin();
        ui.begin();
    }

    // While it wakes, each may use only those before it.
    App& app;
    RoomHelper kit{app};
    Board board{app.clock};
    SnD::RoomSyncManager sync{*this};
    SnL::TurnTimer timer{app};
    PlayerManager state{*this};
    GameLoader loader{*this};
    PlayerLeftCallback quitting{*this};
    GameplayUI ui{*this};
    WinLostUI results{*this};

    MARVOLT_EXPOSE(marvolt::snakes::Board, board)
    MARVOLT_EXPOSE(marvolt::snakes::SnL::TurnTimer, timer)
    MARVOLT_EXPOSE(marvolt::snakes::PlayerManager, state)
    MARVOLT_EXPOSE(marvolt::snakes::PlayerLeftCallback, quitting)
    MARVOLT_EXPOSE(marvolt::snakes::GameplayUI, ui)
    MARVOLT_EXPOSE(marvolt::snakes::WinLostUI, results)
};

} // namespace marvolt::snakes
