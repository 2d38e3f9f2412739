// The local player's turn: the throw, the draw, and the choice of a pawn.
#pragma once

#include "snakes/board/PlayerController.h"

namespace marvolt::snakes {

class LocalTurn : public SnakesBehaviour {
    Q_OBJECT
    MARVOLT_MODEL(SnakesLocalTurn)
    /// The die may be thrown. It stays false from the tap until the turn repeats or comes round again.
    MARVOLT_PROPERTY(bool, canThrow, setCanThrow, false)
    MARVOLT_PROPERTY(bool, gameEnded, setGameEnded, false)

public:
    explicit LocalTurn(MatchScene& match);

    Q_INVOKABLE void OnClickBtnThrowDice();
    /// Drops whatever is under way, and hands the die to this player or takes it away.
    void reset(bool holdsTheDie);
    void abandon() { reset(false); }
    /// From the tap on the die until the draw's outcome has been written.
    bool isThrowing() const { return throw_.running(); }

    /// A value has been drawn, and a pawn may be chosen.
    bool canMove = false;
    bool isMoving = false;
    /// The value drawn last.
    int number = 0;
    std::function<int()> drawDie = [this] { return app_.random.range(1, 7); };

private:
    Routine ThrowMyDice();
    Routine AfterDiceThrow();
    void OnNoTurnChaged() { reset(true); }
    void MovePlayer(SnakLadder::PlayerController& pawn);

    MatchScene& match_;
    RoutineHandle throw_;
};

} // namespace marvolt::snakes
