/*
 * Animates tokens with coroutines: Gesture swaps face pictures in an endless blink loop, with an
 * optional expression first, and DoAnimation bounces a token until its time is up or it changes
 * cell.
 */
#include "ludo_online/reactions/TokenFaces.h"

#include "engine/Tween.h"

namespace marvolt {

Gesture::Gesture(Clock& clock, Image& gesture) : Owner(clock), gesture(gesture) {
    gesture.show();
}

QUrl Gesture::gestureSprite(GestureType type) {
    // In the order of GestureType, whose value is the index: VeryHappy is 3 and gives
    // "face-very-happy".
    constexpr std::array names{"natural", "blink", "happy",   "very-happy",
                               "sad",     "angry", "shocked", "tongue-out"};
    return art(QString("ludo_online/face-") + names.at(static_cast<std::size_t>(type)));
}

void Gesture::Change_Gesture(GestureType type, Seconds duration) {
    restart(running_, express(type, duration));
}

Routine Gesture::express(GestureType type, Seconds duration) {
    if (type != GestureType::Natural) {
        gesture.setSprite(gestureSprite(type));
        co_await seconds(duration);
    }
    while (true) {
        gesture.setSprite(gestureSprite(GestureType::Natural));
        co_await seconds(3);
        gesture.setSprite(gestureSprite(GestureType::Blink));
        co_await seconds(0.1);
    }
}

Routine CheerAnim::DoAnimation(Player_Ludo& player) {
    const Clock& clock = player.clock();
    const GridElement* const cell = player.cell();
    const Seconds end = clock.now() + animationTime;

    // The server may yet take the token elsewhere.
    while (clock.now() < end && player.cell() == cell) {
        const double phase = pingPong(clock.now() * animation_Speed, 1);
        // At phase 0.5 the token is offset by 12 units and has no stretch; at phase 1 it is offset
        // by 24 with a stretch of 0.12.
        player.setPosition(cell->position + player.currentPosition + QPointF(0, yOffset * phase));
        player.setStretch(map(phase, 0, 1, -0.12, 0.12));
        co_await nextFrame();
    }
    player.setStretch(0);
    // In another cell the position belongs to whatever took the token there, so only the stretch
    // is undone.
    if (player.cell() == cell) player.SetLocalPosition(player.currentPosition);
}

} // namespace marvolt
