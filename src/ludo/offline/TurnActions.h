// The steps of an offline turn that are the same for a person and for the computer. All act on the seat in
// turn.
#pragma once

#include "ludo/table/TokenMover.h"

namespace marvolt {

class GameManager;

class TurnActions {
public:
    static constexpr int mostRolls = 3;
    /// How long one rolling frame is shown.
    static constexpr Seconds yieldDelay = 0.05;

    explicit TurnActions(GameManager& table) : table_(table) {}

    /// Rolls once, adds the die to those held and shows its chip.
    Task<int> roll();
    /// Takes one die of this value from those held, with its chip.
    void spend(int die);
    /// What three sixes cost: the dice and the turn.
    void loseTurn();
    bool canMove() const;

    Routine leaveYard(Player_Ludo& token, Seconds duration);
    /// Walks the token, and captures or comes home where it lands. Either earns an extra turn.
    Routine advance(Player_Ludo& token, int from, int to, RetreatPace retreat = {});

private:
    GameManager& table_;
};

} // namespace marvolt
