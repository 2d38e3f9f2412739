// Two players pay, pair and play a match of Snakes and Ladders, and sometimes its rematch.
#pragma once

#include "sim/Simulation.h"

namespace marvolt::sim {

Verdict playSnakes(const Trial& trial);

} // namespace marvolt::sim
