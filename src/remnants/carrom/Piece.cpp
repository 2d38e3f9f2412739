/*
 * A first hit starts a routine that moves the piece each frame, and a timer that ends it through
 * Reset.
 */
#include "remnants/carrom/Piece.h"

namespace marvolt::remnants::carrom {

void Body2D::advance(Transform& transform, float time) {
    // Dividing slows the velocity without ever reversing it.
    velocity /= 1 + drag * time;
    transform.localPosition += velocity * time;
    transform.eulerAngles[2] += angularVelocity * time;
}

void Piece::onCollision(const SceneObject& other) {
    // Further hits are ignored until Reset, or two routines would move the piece.
    if (gotHit || !(other.objectName().contains("Piece") || other.objectName().contains("Striker"))) return;
    gotHit = true;
    after(4, [this] { Reset(); });
    start(everyFrame(clock(), [this](float frameTime) {
        body.drag += 1.5F * frameTime;
        body.advance(*this, frameTime);
    }));
}

void Piece::Reset() {
    stopAllRoutines();
    body = {};
    eulerAngles = {};
    gotHit = false;
}

} // namespace marvolt::remnants::carrom
