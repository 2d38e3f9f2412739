// One row of the game server's final ranking. There is one for each seat of the board, empty seats included.
#pragma once

#include <QString>

namespace marvolt::OnlinePlayClasses {

struct GameData {
    /// The seat.
    int player_index = 0;
    /// 1 for the first finisher, 0 when unranked.
    int rank = 0;
    int amount = 0;
    QString name = {};
    int numeric_id = 0;
};

} // namespace marvolt::OnlinePlayClasses
