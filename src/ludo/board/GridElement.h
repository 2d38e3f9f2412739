// One cell of the board, and the arrangement of the tokens that share it.
#pragma once

#include <QPointF>
#include <QSizeF>

#include <vector>

namespace marvolt {

class Player_Ludo;

struct GridElement {
    QPointF position;
    /// No token is captured here.
    bool CheckPoint = false;
    /// The tokens that count as standing here, in the order of their arrival.
    std::vector<Player_Ludo*> Players = {};
    /// The tokens that are drawn here. One that is on its way out of the yard is in `Players` a little
    /// earlier.
    std::vector<Player_Ludo*> children = {};
};

namespace SetChild {

/// The size of the place of a token that has its cell to itself.
inline constexpr QSizeF OnePlayerSize{104, 130};
inline constexpr double OnePlayerScale = 0.82;

/// Gives every token that is drawn on the cell its position and its resting scale.
void SetGridChild(const GridElement& grid);

} // namespace SetChild
} // namespace marvolt
