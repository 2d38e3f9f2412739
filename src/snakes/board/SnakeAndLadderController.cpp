/*
 * Loads the pictures of one ladder or snake and runs the wobble, a routine that sets a new angle
 * each frame until it is stopped.
 */
#include "snakes/board/SnakeAndLadderController.h"

#include "engine/Tween.h"

namespace marvolt::snakes {

SnakeAndLadderController::SnakeAndLadderController(Clock& clock, const QString& name, QRectF area,
                                                   bool isLeftLadder)
    : Behaviour(clock),
      spriteRenderer(this, name),
      normalSprite(art("snakes/" + name)),
      AngrySprite(art("snakes/" + name + "-angry")),
      isLeftLadder(isLeftLadder),
      area(area) {
    spriteRenderer.setSprite(normalSprite);
}

void SnakeAndLadderController::DeactivateLadderAnimation() {
    wobble_.stop();
    // Stopping the routine alone would leave the picture at its last tilt.
    spriteRenderer.setRotation(0);
}

Routine SnakeAndLadderController::wobble() {
    constexpr double base = 0.2;
    constexpr double swing = 2;
    while (true) {
        // The angle runs from 0.2 to 2.2 and back; a left ladder gets it negated, so it tilts
        // clockwise.
        const double angle = base + swing * pingPong(clock().now() * animationSpeed, 1);
        spriteRenderer.setRotation(isLeftLadder ? -angle : angle);
        co_await nextFrame();
    }
}

} // namespace marvolt::snakes
