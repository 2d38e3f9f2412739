// The countdown of the seat in turn, and the local player's request to roll. The countdown decides nothing:
// when it runs out it only takes the die and the tokens out of the player's hands.
#pragma once

#include "engine/Owner.h"

#include <optional>

namespace marvolt {

class OnlineTable;

class TurnCountdown {
public:
    static constexpr int turnSeconds = 30;

    explicit TurnCountdown(OnlineTable& table) : table_(table) {}

    /// Replaces the running countdown, and silences the ticking.
    void StartTimer(int id, int duration = turnSeconds);
    /// The same for a request to move, which a server may send again after it has refused a move. Such a
    /// request leaves the turn's deadline where it was, so it ends no later than a deadline that is held.
    void StartMoveTimer(int id);
    /// The ticking goes on. A deadline that is held is let go.
    void StopTimer();
    /// A move of the local seat was refused: the turn still ends when it would have ended before the move was
    /// sent. A countdown of that seat that runs longer is shortened; one that the move stopped runs on, while
    /// `stillInTurn`.
    void holdDeadline(Seconds endsAt, bool stillInTurn);
    /// When the running or last countdown reads "00".
    Seconds endsAt() const { return endsAt_; }

    /// The die of seat `index - 1` was tapped.
    void DiceThrow(int index);

private:
    void run(int id, Seconds endsAt);
    Routine Timer(int id);
    void takeTurnAway();
    Routine flashTimeUp(int id);
    Routine OnLineDice(int index);

    OnlineTable& table_;
    RoutineHandle running_;
    int seat_ = 0;
    /// The length of the turn that the running countdown belongs to, by which its cues are timed.
    int duration_ = turnSeconds;
    Seconds endsAt_ = 0;
    std::optional<Seconds> held_;
};

} // namespace marvolt
