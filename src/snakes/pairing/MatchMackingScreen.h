// Waits up to two minutes for an opponent, shows both players, and opens the match once it has a record.
#pragma once

#include "snakes/pairing/PlayerJoinedCallback.h"
#include "snakes/room/RoomHelper.h"

namespace marvolt::snakes {

class MatchMackingScreen : public SnakesBehaviour {
    Q_OBJECT
    MARVOLT_MODEL(MatchMackingScreen)
    MARVOLT_WIDGET(marvolt::Panel, canvas)
    MARVOLT_WIDGET(marvolt::Text, TimerText)
    MARVOLT_WIDGET(marvolt::Panel, ExitUI)
    MARVOLT_WIDGET(marvolt::Image, Player1Profile)
    MARVOLT_WIDGET(marvolt::Text, Player1Name)
    MARVOLT_WIDGET(marvolt::Image, Player2Profile)
    MARVOLT_WIDGET(marvolt::Text, Player2Name)
    MARVOLT_PROPERTY(int, fee, setFee, 0)
    MARVOLT_PROPERTY(bool, paired, setPaired, false)
    /// More than 15 s were left at the last tick. After that the player can no longer back out.
    MARVOLT_PROPERTY(bool, isRoomJoinTimeAvailable, setIsRoomJoinTimeAvailable, true)

public:
    MatchMackingScreen(App& app, RoomHelper& kit, PlayerJoinedCallback& pairing);

    /// Searches for a random opponent.
    void Show();
    /// Waits for the last match's opponent. The caller gets the player into a room, and calls `onRoomJoined`.
    void showRematch();
    void Hide();
    void OnSetActive(bool active);
    void SearchOnlinePlayer();
    void SearchOnline() { SearchOnlinePlayer(); }
    void onRoomJoined(bool existing);

    /// What the back key does.
    Q_INVOKABLE void OnBackButtonClicked();
    Q_INVOKABLE void OnExitYesButtonClicked();
    Q_INVOKABLE void OnExitNoButtonClicked() { ExitUI.hide(); }

    /// A start by mutual readiness, which nothing uses: the record starts the match.
    void OnStartGame();

private:
    void showWaiting();
    void pairWith(const RoomMember& opponent);
    void MakeRoomClose() { rooms_.setAccess(false, false); }
    void GameRecordCreated(bool created, const QString& roomCode, const QString& pot);
    void _cancelInvokeRepeating() { checkPlayer.stop(); }
    void giveUp(const QString& notice);
    Routine countDown();

    RoomHelper& kit_;
    /// The only user id to play against; empty for anybody.
    QString awaitedId_;
    int timer = 0;
    RoutineHandle countdown_;
    RoutineHandle checkPlayer;
};

} // namespace marvolt::snakes
