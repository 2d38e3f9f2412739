// Values that change smoothly over game time.
#pragma once

#include "engine/Widgets.h"

#include <QEasingCurve>

namespace marvolt {

using Ease = QEasingCurve::Type;
inline constexpr Ease defaultEase = QEasingCurve::OutQuad;

/// Calls `step` once a frame with the eased progress, and with 1 exactly when `duration` has passed.
Routine tween(Seconds duration, std::function<void(double)> step, Ease ease = defaultEase);

// These run on `owner` and return at once. Each takes over from a tween of the same property of the node.
void tweenX(Owner& owner, Node& node, double to, Seconds duration, Ease ease = defaultEase);
void tweenY(Owner& owner, Node& node, double to, Seconds duration, Ease ease = defaultEase);
void tweenPosition(Owner& owner, Node& node, QPointF to, Seconds duration, Ease ease = defaultEase);
void tweenScale(Owner& owner, Node& node, double to, Seconds duration, Ease ease = defaultEase);
void tweenRotation(Owner& owner, Node& node, double to, Seconds duration, Ease ease = defaultEase);
void tweenOpacity(Owner& owner, Node& node, double to, Seconds duration, Ease ease = defaultEase);
void tweenColor(Owner& owner, Node& node, QColor to, Seconds duration, Ease ease = defaultEase);

/// A triangle wave that rises from 0 to `length` and falls back.
double pingPong(double t, double length);

} // namespace marvolt
