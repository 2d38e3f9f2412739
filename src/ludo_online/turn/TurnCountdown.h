// The countdown of the seat in turn, and the local player's request to roll. The countdown decides nothing:
// when it runs out it only takes the die and the tokens out of the player's hands.
#pragma once

#include "engine/Owner.h"

namespace marvolt {

class OnlineTable;

class TurnCountdown {
public:
    static constexpr int turnSeconds = 30;

    explicit TurnCountdown(OnlineTable& table) : table_(table) {}

    /// Replaces the running countdown, and silences the ticking.
    void StartTimer(int id, int duration = turnSeconds);
    /// The ticking goes on.
    void StopTimer();

    /// The die of seat `index - 1` was tapped.
    void DiceThrow(int index);

private:
    Routine Timer(int id, int duration);
    void takeTurnAway();
    Routine flashTimeUp(int id);
    Routine OnLineDice(int index);

    OnlineTable& table_;
    RoutineHandle running_;
};

} // namespace marvolt
