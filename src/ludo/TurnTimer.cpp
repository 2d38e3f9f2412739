/*
 * Keeps one endless colour routine going, which each new turn replaces.
 */
#include "ludo/TurnTimer.h"

#include "engine/Tween.h"

namespace marvolt {

void TurnTimer::blink(Node& board, const QColor& resting) {
    // The routine reads image afresh at every step, so an old one left running would join the new
    // one on the same board.
    stopAllRoutines();
    paintAll(resting);
    if (image) image->setColor(resting);
    image = &board;
    start(TurnAniamtion());
}

void TurnTimer::paintAll(const QColor& color) {
    for (Node* board : images) board->setColor(color);
}

Routine TurnTimer::TurnAniamtion() {
    constexpr Seconds halfCycle = 0.5;
    while (true) {
        for (const QColor& color : {C1, C2}) {
            tweenColor(*this, *image, color, halfCycle);
            co_await seconds(halfCycle);
        }
    }
}

} // namespace marvolt
