// Quitting a match, by either player, and what happens when the app leaves the screen or comes back.
#pragma once

#include "snakes/SnakesBehaviour.h"

namespace marvolt::snakes {

class MatchScene;

class PlayerLeftCallback : public SnakesBehaviour {
    Q_OBJECT
    MARVOLT_MODEL(PlayerLeftCallback)
    /// The quit dialog.
    MARVOLT_WIDGET(marvolt::Panel, canvas)

public:
    explicit PlayerLeftCallback(MatchScene& match);

    void Show() { canvas.show(); }
    void Hide() { canvas.hide(); }
    Q_INVOKABLE void OnClickBtnQuitGame();
    Q_INVOKABLE void OnYesButtonClick();
    Q_INVOKABLE void OnNoButtonClick();

    /// Leaves the room and goes home, without a word to the server.
    void OnQuitGame();

    /// The other player has quit, and it is time to show the win.
    Event<> EventOnWinGame;

private:
    void onRoomChanged(const Json& change);
    Routine EndByQuitGame();
    void finishQuitting();
    Routine checkFocus();

    MatchScene& match_;
    bool leaving = false;
    RoutineHandle focusCoroutine;
};

} // namespace marvolt::snakes
