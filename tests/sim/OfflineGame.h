// A whole game at the offline table, played by random taps, waits and skips.
#pragma once

#include "sim/Simulation.h"

namespace marvolt::sim {

/// The seed also picks the seats, the mode and the colour. With faults, the people dawdle and skip far more.
Verdict playOfflineGame(const Trial& trial);

} // namespace marvolt::sim
