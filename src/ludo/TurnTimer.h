// Makes the panel of the seat in turn blink between two colours.
#pragma once

#include "engine/Widgets.h"

namespace marvolt {

class TurnTimer : public Owner {
public:
    TurnTimer(Clock& clock, QColor C1, QColor C2) : Owner(clock), C1(C1), C2(C2) {}

    /// Moves the blink to this board. The others rest at `C2`.
    void StartAnimation(Node& board) { blink(board, C2); }
    /// The same, with the others at `C1`.
    void StartAnimation_SNL(Node& board) { blink(board, C1); }
    /// Gives every board `C1`. The blink itself goes on.
    void StopAnimation() { paintAll(C1); }

    const QColor C1;
    const QColor C2;
    /// Every board of the table.
    std::vector<Node*> images;
    /// The board that blinks now, if any.
    Node* image = nullptr;

private:
    void blink(Node& board, const QColor& resting);
    void paintAll(const QColor& color);
    Routine TurnAniamtion();
};

} // namespace marvolt
