// The positions of one user's tokens, as the game server sends them.
#pragma once

#include <QString>

#include <array>

namespace marvolt {

struct TokenData {
    /// Stands for a position that the list left out. It is no index, so the token stays where it is.
    static constexpr int notGiven = -2;

    QString userId;
    int playerIndex = 0;
    std::array<int, 4> tokenTiles{};
    std::array<int, 2> Two_tokenTiles{};
};

} // namespace marvolt
