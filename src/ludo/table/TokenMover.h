// Moves tokens over the board and keeps the cells' lists in step. It applies no rule: the tables say what
// moves, and differ only in the pace.
#pragma once

#include "ludo/board/GameElements.h"

namespace marvolt {

class LudoTable;

struct WalkPace {
    Seconds hopTween = 0.1;
    Seconds perHop = 0.12;
    double scale = 0.85;
    bool soundsLastHop = true;
    bool landsAFrameLater = true;
};

/// How a captured token goes back.
struct RetreatPace {
    Seconds perCell = 0.07;
    Seconds pauseOnStart = 0.2;
    /// Without one it keeps the scale that it had on its cell.
    std::optional<double> scale = {};
    QSizeF sizeInYard = layout::tokenSize;
};

class TokenMover {
public:
    explicit TokenMover(LudoTable& table) : table_(table) {}

    /// Glides from the yard to the start cell, and has `Index` 0 once it is there.
    Routine leaveYard(Player_Ludo& token, Seconds duration);
    /// Hops over the indexes from `from` to `to`, both included, and lands. `Index` is left to the caller.
    Routine walk(Player_Ludo& token, int from, int to, WalkPace pace = {});
    /// Cries out, leaves its cell and runs back along its path into the yard.
    Routine sendBack(Player_Ludo& token, RetreatPace pace = {});
    /// Marks the token as finished, with the burst and the sound.
    void celebrateHome(Player_Ludo& token);

    /// Puts the token at this index, -1 to 56, without a walk.
    void place(Player_Ludo& token, int index);
    /// Takes the token off whatever cell it is on, and closes up those that stay there.
    void lift(Player_Ludo& token);

private:
    GridElement& cellAt(const Player_Ludo& token, int index) const;
    void land(Player_Ludo& token, int index);

    LudoTable& table_;
};

} // namespace marvolt
