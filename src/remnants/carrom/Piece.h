// A carrom piece. Once it is hit it slows down more and more, and after 4 s it stands still.
#pragma once

#include "engine/Owner.h"
#include "remnants/SceneObject.h"

namespace marvolt::remnants::carrom {

/// The least of a rigid body: it glides and spins, and drag slows it.
struct Body2D {
    void advance(Transform& transform, float time);

    QVector3D velocity;
    /// Degrees a second.
    float angularVelocity = 0;
    float drag = 0;
};

class Piece : public SceneObject, public Owner {
public:
    /// `color` is "White" or "Black".
    Piece(Clock& clock, const QString& name, QString color)
        : SceneObject(name), Owner(clock), color(std::move(color)) {}

    void onCollision(const SceneObject& other);
    void Reset();

    const QString color;
    Body2D body;
    bool gotHit = false;
};

} // namespace marvolt::remnants::carrom
