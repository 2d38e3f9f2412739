/*
 * Arranges the tokens drawn on one cell by how many there are. Up to six take the preset for their
 * number, in the order of children; from seven on they are stacked in four columns, one for each
 * seat. Whoever changes children has to call SetGridChild afterwards for both cells concerned.
 */
#include "ludo/board/GridElement.h"

#include "ludo/board/Player_Ludo.h"

namespace marvolt::SetChild {
namespace {

struct Preset {
    double scale;
    // Offsets from the middle of the cell. Entries beyond the preset's own number are zero and are
    // not read.
    std::array<QPointF, 6> positions;
};

constexpr Preset OnePlayer{OnePlayerScale, {{{0, 0}}}};
constexpr Preset TwoPlayer{0.6, {{{-17, 2}, {17, -6}}}};
constexpr Preset ThreePlayer{0.54, {{{0, 12}, {-20, -16}, {20, -16}}}};
constexpr Preset FourPlayer{0.5, {{{-19, 13}, {19, 13}, {-19, -20}, {19, -20}}}};
constexpr Preset FivePlayer{0.44, {{{-13, 13}, {13, 13}, {-25, -20}, {0, -20}, {25, -20}}}};
constexpr Preset SixPlayer{0.42, {{{-25, 13}, {0, 13}, {25, 13}, {-25, -20}, {0, -20}, {25, -20}}}};
constexpr std::array presets{OnePlayer, TwoPlayer, ThreePlayer, FourPlayer, FivePlayer, SixPlayer};

// Side by side about the middle of the cell, they still lie within it.
constexpr double asideStep = 10;

void stackBySeat(const GridElement& grid) {
    std::array<int, 4> counts{};
    for (const Player_Ludo* token : grid.children) ++counts.at(token->PlayerID());

    std::array<double, 4> heights{21, 21, -21, -21};
    std::array<int, 4> stacked{};
    // Goes from the latest arrival to the earliest, so the latest lies lowest in its stack and
    // each earlier one 5 units higher.
    for (auto child = grid.children.rbegin(); child != grid.children.rend(); ++child) {
        Player_Ludo& token = **child;
        const int seat = token.PlayerID();
        const double column = FourPlayer.positions.at(seat).x();
        token.SetLocalPosition({column, heights.at(seat)});
        token.SetScale(FourPlayer.scale);
        heights.at(seat) += 5;
        // Cancels the column and spreads the seat's tokens about the middle. For three tokens of
        // seat 1, whose column is 19, the values are -29, -19 and -9, which puts them at -10, 0
        // and 10.
        token.setAside(-column + (stacked.at(seat)++ - (counts.at(seat) - 1) / 2.0) * asideStep);
    }
}

} // namespace

void SetGridChild(const GridElement& grid) {
    const std::size_t count = grid.children.size();
    const bool crowded = count > presets.size();
    if (crowded) return stackBySeat(grid);

    for (std::size_t k = 0; k < count; ++k) {
        // A token that comes out of a crowded stack still has its sideways shift from there.
        grid.children[k]->setAside(0);
        grid.children[k]->SetLocalPosition(presets[count - 1].positions[k]);
        grid.children[k]->SetScale(presets[count - 1].scale);
    }
}

} // namespace marvolt::SetChild
