// A whole game at an online table: two to four real apps, from their boot, against the real game server.
#pragma once

#include "sim/Simulation.h"

namespace marvolt::sim {

// The seed also picks the number of players, their colours and, for a classic game, a public or a private
// table.

Verdict playClassicGame(const Trial& trial);
Verdict playQuickGame(const Trial& trial);

} // namespace marvolt::sim
