// The computer's turn at the offline table, at a pace that a person can follow.
#pragma once

#include "engine/Task.h"

namespace marvolt {

class GameManager;

class ComputerPlayer {
public:
    explicit ComputerPlayer(GameManager& table) : table_(table) {}

    /// Rolls for seat `id` while sixes come, and then moves.
    Routine AIDICEMove(int id);

private:
    Routine AITAKETURN(int index);
    Routine AIMovePlayer(int index, int dvalue);

    GameManager& table_;
};

} // namespace marvolt
