#include "ludo/board/BoardLayout.h"

#include "ludo_rules/Path.h"

#include <array>

namespace marvolt::layout {
namespace {

/// From the start cell of place 0 up to that of place 1, in cells.
constexpr std::array<QPoint, 13> firstQuarter{{{-1, -6},
                                               {-1, -5},
                                               {-1, -4},
                                               {-1, -3},
                                               {-1, -2},
                                               {-2, -1},
                                               {-3, -1},
                                               {-4, -1},
                                               {-5, -1},
                                               {-6, -1},
                                               {-7, -1},
                                               {-7, 0},
                                               {-7, 1}}};
constexpr int quarter = firstQuarter.size();

QPointF turnedClockwise(QPointF point, int quarters) {
    for (int i = 0; i < quarters; ++i) point = {point.y(), -point.x()};
    return point;
}

} // namespace

QPointF pathCell(int place, int index) {
    if (index > rules::lastTrackIndex)
        return turnedClockwise(QPointF(0, index - rules::home - 1), place) * cellSide;
    return turnedClockwise(firstQuarter.at(index % quarter), place + index / quarter) * cellSide;
}

QPointF yardSpot(int place, int spot) {
    constexpr double reach = 73;
    // The first two lie on a diagonal, which suits a seat of two tokens.
    constexpr std::array<QPointF, 4> spots{
        {{-reach, reach}, {reach, -reach}, {reach, reach}, {-reach, -reach}}};
    return turnedClockwise(QPointF(-4.5, -4.5) * cellSide, place) + spots.at(spot);
}

int indexAt(int place, QPointF position) {
    // Tokens that hop or are stacked reach further above the middle of their cell than below it.
    const QPointF foot = position - QPointF(0, 8);
    for (int index = 0; index <= rules::home; ++index) {
        const QPointF offset = foot - pathCell(place, index);
        if (std::max(std::abs(offset.x()), std::abs(offset.y())) <= cellSide / 2) return index;
    }
    return rules::yard;
}

} // namespace marvolt::layout
