// What adorns the foot of an online table: a vine, and two animals that drop by now and then. Positions are
// in stage units.
#pragma once

#include "engine/Random.h"
#include "engine/Widgets.h"

#include <QPointer>

#include <span>

namespace marvolt {

class TigerAndMonkeyAnimation : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(TigerAndMonkeyAnimation)
    Q_PROPERTY(double monkeyVisit MEMBER monkeyVisit CONSTANT)
    MARVOLT_WIDGET(marvolt::Panel, Tiger)
    MARVOLT_WIDGET(marvolt::Panel, Monkey)

public:
    static constexpr QPointF startTigerPosition{-60, 922};
    static constexpr QPointF endTigerPosition{600, 922};
    static constexpr Seconds monkeyClipLength = 1.5;
    static constexpr double Monkey_animationSpeed = 0.3;

    TigerAndMonkeyAnimation(Clock& clock, Random& random);

    /// The wait before a visit, of the tiger as well.
    int GetTimer_Monkey() { return random_.range(60, 180); }

    const Seconds monkeyVisit = monkeyClipLength / Monkey_animationSpeed;

private:
    Routine prowl();
    Routine peek();

    Random& random_;
};

/// A smooth line that is drawn towards its control points, and follows them when they move.
class Bezier_Spline : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(BezierSpline)
    MARVOLT_PROPERTY(QVariantList, points, setPoints, {})
    MARVOLT_PROPERTY(QColor, color, setColor, Qt::white)
    MARVOLT_PROPERTY(double, width, setWidth, 0.2)

public:
    using QObject::QObject;

    /// Adds a control point at each of these positions.
    void layThrough(std::span<const QPointF> positions);
    /// With fewer than three control points the line stays as it is; a missing one ends it.
    void redraw();

    QList<QPointer<Node>> controlPoints;
    /// For each three control points in a row.
    int numberOfPoints = 20;
};

} // namespace marvolt
