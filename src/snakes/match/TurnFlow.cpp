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
    lastWordOfTurn_.reset();
    wordsOnTheWay_ = 0;
    currentPlayerTurn = otherSide(last);
    match_.timer.newTurn();
    match_.timer.StartTimer();
    EventOnTurnCompleted.raise(last);
}

bool PlayerManager::isAboutThisTurn(PlayerType side) const {
    const bool mayHaveEnded = thrownInTurn || match_.timer.TimeRemaining() < SnL::TurnTimer::Countdown / 2;
    return side == currentPlayerTurn && match_.timer.isOfThisTurn() && mayHaveEnded;
}

bool PlayerManager::timeOutStands(PlayerType side) const {
    return isAboutThisTurn(side) && (!lastWordOfTurn_ || rooms_.writerHadSeen(*lastWordOfTurn_));
}

void PlayerManager::onTimeOutOf(PlayerType side) {
    if (!timeOutStands(side)) return;
    // The waiting client takes the life once its word stands; the mover hears of it through the lives.
    const bool mine = IsMe(side);
    if (!mine && opponentLive > 0) {
        UpdateOpponentLives(--opponentLive);
        for (Pawn* pawn : opponents) pawn->stop();
    }
    OnTurnCompleted(side);
    if (!mine) setLives();
}

void PlayerManager::onWordOfTurn() {
    if (rooms_.isOwnNews()) wordsOnTheWay_ = std::max(0, wordsOnTheWay_ - 1);
    if (match_.timer.isOfThisTurn()) lastWordOfTurn_ = rooms_.newsNumber();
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

// A time-out is only a word to the room, which stands where the room takes it in before the mover's tap or
// draw. Whoever times a turn out writes "change_turn" before the lives, so the other client's clock is
// stopped before its count is lowered, and it never takes a second life for the same turn.
void PlayerManager::EventOnTurnTimerEnd() {
    if (!rooms_.inRoom()) return goHome();
    IsMyTurn() ? timeOutMyself() : timeOutOpponent();
}

void PlayerManager::timeOutMyself() {
    // A tap, a throw or a draw came in time and its word is on the way: the room's order judges it, and the
    // clock starts again or stops when it comes back, unless the other side's time-out came first.
    const LocalTurn& turn = match_.ui.turn;
    if (turn.isMoving || turn.isThrowing() || wordsOnTheWay_ > 0) return;
    abandonTurn();
    if (totalLive == 0) return rooms_.setRoomProperties({{RoomKey::gameLost, toJson(me)}});
    rooms_.setPlayerProperties({{PlayerKey::liveUpdate, --totalLive}});
    match_.sync.ChangeTurn();
    setLives();
}

void PlayerManager::timeOutOpponent() {
    // A player with no lives left leaves the opponent's time-out to the opponent's own clock.
    if (totalLive == 0) return;
    // What it costs the opponent is taken once the room has put it before the opponent's own word.
    rooms_.setRoomProperties(
        {{opponentLive == 0 ? RoomKey::gameLost : RoomKey::changeTurn, toJson(GetOpponent())}});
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
