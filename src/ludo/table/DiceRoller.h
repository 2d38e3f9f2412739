// The tumbling of a seat's dice button.
#pragma once

#include "engine/Task.h"

namespace marvolt {

class LudoTable;

class DiceRoller {
public:
    static constexpr int rollingFrames = 15;

    explicit DiceRoller(LudoTable& table) : table_(table) {}

    /// Plays the dice sound, and lets the button swell to twice its size and settle. It returns at once.
    void punch(int seat, Seconds duration);
    /// Shows random rolling frames, each for `yieldDelay`, and then the face.
    Routine tumble(int seat, int face, Seconds yieldDelay, int frames = rollingFrames);

private:
    LudoTable& table_;
};

} // namespace marvolt
