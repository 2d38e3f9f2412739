// The picture of one ladder or snake. A ladder wobbles while it is climbed; a snake turns angry.
#pragma once

#include "engine/Widgets.h"

#include <QRectF>

namespace marvolt::snakes {

class SnakeAndLadderController : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(SnakeAndLadderController)
    /// Its rotation counts anticlockwise.
    MARVOLT_EXPOSE(marvolt::Image, spriteRenderer)
    Q_PROPERTY(QRectF area MEMBER area CONSTANT)

public:
    /// `name` is that of the drawing, and `area` its place on the board.
    SnakeAndLadderController(Clock& clock, const QString& name, QRectF area, bool isLeftLadder);

    void ActivateLadderAnimation() { restart(wobble_, wobble()); }
    void DeactivateLadderAnimation();

    Image spriteRenderer;
    double animationSpeed = 10;
    const QUrl normalSprite;
    /// Only snakes have one.
    const QUrl AngrySprite;
    const bool isLeftLadder;
    const QRectF area;

private:
    Routine wobble();

    RoutineHandle wobble_;
};

} // namespace marvolt::snakes
