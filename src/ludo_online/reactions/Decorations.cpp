/*
 * Runs the table's scenery: two endless, independent routines for the animals, and a smooth line
 * drawn through movable points. The line is computed anew whenever one of its points moves.
 */
#include "ludo_online/reactions/Decorations.h"

#include "engine/Tween.h"

namespace marvolt {

TigerAndMonkeyAnimation::TigerAndMonkeyAnimation(Clock& clock, Random& random)
    : Behaviour(clock), random_(random) {
    start(prowl());
    start(peek());
}

Routine TigerAndMonkeyAnimation::prowl() {
    constexpr Seconds crossing = 30;
    const auto stride = [this](double t) {
        Tiger.setX(std::lerp(startTigerPosition.x(), endTigerPosition.x(), t));
    };
    while (true) {
        // Put back to the start before the wait, while it is hidden, so the jump is not seen on
        // later rounds.
        Tiger.setPosition(startTigerPosition);
        co_await seconds(GetTimer_Monkey());
        Tiger.show();
        co_await tween(crossing, stride, QEasingCurve::Linear);
        Tiger.hide();
    }
}

Routine TigerAndMonkeyAnimation::peek() {
    while (true) {
        co_await seconds(GetTimer_Monkey());
        Monkey.show();
        co_await seconds(monkeyVisit);
        Monkey.hide();
    }
}

void Bezier_Spline::layThrough(std::span<const QPointF> positions) {
    for (const QPointF& position : positions) {
        auto* const point = new Node(this);
        point->setPosition(position);
        // Connected after the position is set, so laying the points causes no redraws; the single
        // one at the end covers them all.
        connect(point, &Node::xChanged, this, &Bezier_Spline::redraw);
        connect(point, &Node::yChanged, this, &Bezier_Spline::redraw);
        controlPoints.append(point);
    }
    redraw();
}

void Bezier_Spline::redraw() {
    // Every three neighbouring points make one segment, so 5 points give 3. A segment runs between
    // the midpoints on either side of its middle point, and so meets the next one without a
    // corner.
    const qsizetype segments = controlPoints.size() - 2;
    if (segments < 1) return;
    // With a single point the last segment would have 0 steps, and `u` would be 0 divided by 0.
    numberOfPoints = std::max(numberOfPoints, 2);

    QVariantList line;
    for (qsizetype i = 0; i < segments && !controlPoints.sliced(i, 3).contains(nullptr); ++i) {
        const QPointF b = controlPoints[i + 1]->position();
        const QPointF a = (controlPoints[i]->position() + b) / 2;
        const QPointF c = (b + controlPoints[i + 2]->position()) / 2;
        // Only the last segment reaches its end; the others leave that point to the next.
        const double steps = i == segments - 1 ? numberOfPoints - 1 : numberOfPoints;
        for (int j = 0; j < numberOfPoints; ++j) {
            const double u = j / steps;
            line.append((1 - u) * (1 - u) * a + 2 * u * (1 - u) * b + u * u * c);
        }
    }
    setPoints(line);
}

} // namespace marvolt
