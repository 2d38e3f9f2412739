/*
 * Builds the look of a colour from one row of a fixed palette, whose name also forms the picture
 * names.
 */
#include "ludo/seats/PlayerColor.h"

#include "engine/Widgets.h"

namespace marvolt {
namespace {

struct Palette {
    const char* name;
    QRgb panel, timer, ring;
};

// The row order is the colour number. QColor ignores the alpha of a QRgb, so six digits give an
// opaque colour.
constexpr std::array<Palette, 4> palettes{{{"blue", 0x1E63D6, 0x0D2266, 0x1E7BF2},
                                           {"red", 0xC42742, 0x520E2C, 0xEE3345},
                                           {"green", 0x0F8C4A, 0x08382C, 0x17AE57},
                                           {"yellow", 0xCC8A00, 0x4F2E08, 0xFFC914}}};

} // namespace

PlayerColor PlayerColor::of(int colour) {
    // Colour 5 gives row 1. The max comes first because the remainder of a negative number can be
    // negative, and at() would throw.
    const int index = std::max(colour, 0) % static_cast<int>(palettes.size());
    const Palette& palette = palettes.at(index);
    const QString name = palette.name;

    PlayerColor theme{index,        art("shell/token-" + name), palette.panel, palette.timer,
                      palette.ring, art("ludo/sign-" + name)};
    theme.name = name;
    theme.DiceDefault = art("shell/die-cube");
    for (int face = 1; face <= 6; ++face) {
        theme.DiceVal.append(art("shell/die-" + QString::number(face)));
        theme.DiceAni.append(art("ludo/rolling-" + QString::number(face)));
    }
    return theme;
}

} // namespace marvolt
