#include "ludo/board/GridElement.h"

#include "ludo/board/Player_Ludo.h"

namespace marvolt::SetChild {
namespace {

struct Preset {
    double scale;
    std::array<QPointF, 6> positions;
};

constexpr Preset OnePlayer{OnePlayerScale, {{{0, 0}}}};
constexpr Preset TwoPlayer{0.6, {{{-17, 2}, {17, -6}}}};
constexpr Preset ThreePlayer{0.54, {{{0, 12}, {-20, -16}, {20, -16}}}};
constexpr Preset FourPlayer{0.5, {{{-19, 13}, {19, 13}, {-19, -20}, {19, -20}}}};
constexpr Preset FivePlayer{0.44, {{{-13, 13}, {13, 13}, {-25, -20}, {0, -20}, {25, -20}}}};
constexpr Preset SixPlayer{0.42, {{{-25, 13}, {0, 13}, {25, 13}, {-25, -20}, {0, -20}, {25, -20}}}};
constexpr std::array presets{OnePlayer, TwoPlayer, ThreePlayer, FourPlayer, FivePlayer, SixPlayer};

void stackBySeat(const GridElement& grid) {
    std::array<double, 4> heights{21, 21, -21, -21};
    for (auto child = grid.children.rbegin(); child != grid.children.rend(); ++child) {
        Player_Ludo& token = **child;
        double& height = heights.at(token.PlayerID());
        token.SetLocalPosition({FourPlayer.positions.at(token.PlayerID()).x(), height});
        token.SetScale(FourPlayer.scale);
        height += 5;
    }
}

} // namespace

void SetGridChild(const GridElement& grid) {
    const std::size_t count = grid.children.size();
    const bool crowded = count > presets.size();
    for (Player_Ludo* token : grid.children) token->setStacked(crowded);
    if (crowded) return stackBySeat(grid);

    for (std::size_t k = 0; k < count; ++k) {
        grid.children[k]->SetLocalPosition(presets[count - 1].positions[k]);
        grid.children[k]->SetScale(presets[count - 1].scale);
    }
}

} // namespace marvolt::SetChild
