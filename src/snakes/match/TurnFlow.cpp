// How the turn passes, what a time-out costs, and how a match ends.
#include "snakes/match/MatchScene.h"

namespace marvolt::snakes {

void PlayerManager::StopTimer() {
    match_.timer.StopTimer();
}

void PlayerManager::IncreaseTimer() {
    match_.timer.IncreaseTimer();
}

void PlayerManager::NoChangeTurn() {
    EventOnNoTurnChanged.raise();
    match_.timer.StartTimer();
}

void PlayerManager::OnTurnCompleted(PlayerType last) {
    // After a time-out both clients may say so. The second of them changes nothing.
    if (hasWon || last != currentPlayerTurn) return;
    // What is left of the old count must not run out on the new turn before the new start arrives.
    StopTimer();
    abandonTurn();
    thrownInTurn = false;
    currentPlayerTurn = otherSide(last);
    match_.timer.newTurn();
    match_.timer.StartTimer();
    EventOnTurnCompleted.raise(last);
}

bool PlayerManager::isAboutThisTurn(PlayerType side) const {
    const bool mayHaveEnded = thrownInTurn || match_.timer.TimeRemaining() < SnL::TurnTimer::Countdown / 2;
    return side == currentPlayerTurn && match_.timer.isOfThisTurn() && mayHaveEnded;
}

void PlayerManager::abandonTurn() {
    ++turnNumber;
    match_.ui.turn.abandon();
    if (std::ranges::any_of(players, &Pawn::offered)) ResetPlayerState();
}

Routine PlayerManager::GameLostWithMissChance() {
    co_await seconds(3);
    match_.sync.ChangeTurn();
}

// Whoever times a turn out writes "change_turn" before the lives. The other client's clock is thus stopped
// before its count is lowered, and it never takes a second life for the same turn.
void PlayerManager::EventOnTurnTimerEnd() {
    if (!rooms_.inRoom()) return goHome();
    IsMyTurn() ? timeOutMyself() : timeOutOpponent();
}

void PlayerManager::timeOutMyself() {
    if (match_.ui.turn.isMoving) return; // The tap came in time, and its "stop_timer" is on the way.
    abandonTurn();
    if (totalLive == 0) return rooms_.setRoomProperties({{RoomKey::gameLost, toJson(me)}});
    rooms_.setPlayerProperties({{PlayerKey::liveUpdate, --totalLive}});
    match_.sync.ChangeTurn();
    setLives();
}

void PlayerManager::timeOutOpponent() {
    // A player with no lives left leaves the opponent's time-out to the opponent's own clock.
    if (totalLive == 0) return;
    if (opponentLive == 0) {
        rooms_.setRoomProperties({{RoomKey::gameLost, toJson(GetOpponent())}});
    } else {
        UpdateOpponentLives(--opponentLive);
        for (Pawn* pawn : opponents) pawn->stop();
        rooms_.setRoomProperties({{RoomKey::changeTurn, toJson(GetOpponent())}});
    }
    setLives();
}

void PlayerManager::setLives() {
    rooms_.setRoomProperties(
        {{RoomKey::livesOf(myUserId), totalLive}, {RoomKey::livesOf(record_.OpponentID), opponentLive}});
}

// A slow report of the last time-out must not take away the pawns offered in the turn after it.
void PlayerManager::resetUnlessChoosing() {
    if (!match_.ui.turn.canMove) ResetPlayerState();
}

void PlayerManager::UpdateMyLives(int lives) {
    resetUnlessChoosing();
    _UpdateMyLives(lives);
}

void PlayerManager::UpdateOpponentLives(int lives) {
    resetUnlessChoosing();
    _UpdateOpponentLives(lives);
}

bool PlayerManager::decide(bool won) {
    if (hasWon) return false;
    hasWon = won;
    match_.timer.retire();
    abandonTurn();
    match_.ui.endPlay();
    for (Pawn* pawn : players) pawn->callAll(won ? "WinGame" : "LostGame");
    for (Pawn* pawn : opponents) pawn->callAll(won ? "LostGame" : "WinGame");
    return true;
}

void PlayerManager::GameEnded(PlayerType loser) {
    if (decide(loser != me)) EventOnGameEnded.raise(loser == me);
}

void PlayerManager::Rematch(PlayerType asker, const QString& code) {
    if (IsMe(asker)) return EventOnRematch.raise(rematchRoomCode.isEmpty() ? code : rematchRoomCode);
    rematchRoomCode = code;
    rematchProposed.raise();
}

} // namespace marvolt::snakes
