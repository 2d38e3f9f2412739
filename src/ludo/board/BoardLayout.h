// Where things lie on the Ludo board.
//
// Positions are in layout units, counted from the middle of the board with y pointing upward. A place is a
// corner as the player sees it: 0 is at the bottom left, and the others follow clockwise.
#pragma once

#include <QPointF>
#include <QSizeF>

namespace marvolt::layout {

inline constexpr double cellSide = 72;
inline constexpr double boardSide = 15 * cellSide;
/// The board is drawn 504 wide on a screen of 540.
inline constexpr double screenWidth = boardSide * 540 / 504;
inline constexpr double worldUnit = 100;
inline constexpr QSizeF tokenSize{110, 138};

/// The middle of the cell with this index, 0 to 56, on the path that starts at the place.
QPointF pathCell(int place, int index);
/// The middle of one of the four circles in the place's yard.
QPointF yardSpot(int place, int spot);
/// The index, on the place's path, of the cell that a token at this position is seen on; -1 for none.
int indexAt(int place, QPointF position);

} // namespace marvolt::layout
