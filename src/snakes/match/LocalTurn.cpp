/*
 * Runs the local player's turn as one cancellable routine. A tap uses up the right to throw, the
 * throw is shown, and a second later a number is drawn and written through the sync. The draw then
 * either offers the pawns, whose click starts the move, or passes or repeats the turn.
 */
#include "snakes/match/LocalTurn.h"

#include "snakes/match/MatchScene.h"

namespace marvolt::snakes {

LocalTurn::LocalTurn(MatchScene& match) : SnakesBehaviour(match.app), match_(match) {
    listen(match.state.EventOnNoTurnChanged, [this] { OnNoTurnChaged(); });
    listen(match.state.EventOnPlayerClicked, [this](auto* pawn) { MovePlayer(*pawn); });
}

void LocalTurn::reset(bool holdsTheDie) {
    // A routine still waiting between its steps would otherwise draw, or pass the turn, in a turn
    // that is no longer its own.
    throw_.stop();
    canMove = isMoving = false;
    setCanThrow(holdsTheDie && !gameEnded());
}

void LocalTurn::OnClickBtnThrowDice() {
    if (!canThrow()) return;
    // Cleared before the routine starts, so a second tap cannot throw again.
    setCanThrow(false);
    restart(throw_, ThrowMyDice());
}

Routine LocalTurn::ThrowMyDice() {
    match_.sync.RollDice(true);
    co_await seconds(1);
    co_await AfterDiceThrow();
}

Routine LocalTurn::AfterDiceThrow() {
    SnD::RoomSyncManager& sync = match_.sync;
    PlayerManager& state = match_.state;
    number = drawDie();
    sync.ShowDiceNumber(number);
    sync.RestartTimer();

    if (state.CanAnyTokenMove(number)) {
        state.UpdateTurnStatus(number);
        canMove = true;
    } else if (state.BothLocked()) {
        sync.StopTimer();
        co_await seconds(1);
        // With no pawn to move, a locked pair passes after one second. Otherwise a 6 keeps the
        // turn and, say, a 4 passes it after a second and a half.
        sync.ChangeTurn();
    } else if (number == 6) {
        state.NoChangeTurn();
    } else {
        co_await seconds(1.5);
        sync.ChangeTurn();
    }
}

void LocalTurn::MovePlayer(SnakLadder::PlayerController& pawn) {
    // One draw moves one pawn: isMoving shuts out further clicks until reset() clears it.
    if (!canMove || isMoving || gameEnded()) return;
    isMoving = true;
    match_.sync.StopTimer();
    pawn.StartMove(number);
}

} // namespace marvolt::snakes
