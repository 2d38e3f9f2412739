/*
 * Tweens a node's properties with routines that feed interpolated values to a setter. Each
 * property has its own handle in the node, and restarting it stops the tween in progress. The new
 * one sets out from the value the property has at the call, so taking over causes no jump.
 */
#include "engine/Tween.h"

#include <cmath>

namespace marvolt {
namespace {

// Calls done before it returns, so the await goes on without suspending and yields the clock of
// the awaiting fiber.
Pending<Clock*> ownClock() {
    return Pending<Clock*>([](Clock& clock, auto done) {
        done(&clock);
        return Subscription();
    });
}

using Setter = void (Node::*)(const double&);

Routine tweenNumber(Node& node, Setter set, double from, double to, Seconds duration, Ease ease) {
    return tween(duration, [=, &node](double t) { (node.*set)(std::lerp(from, to, t)); }, ease);
}

QColor mix(const QColor& from, const QColor& to, double progress) {
    // Some easing curves overshoot the range 0 to 1, which colour channels cannot follow.
    const auto t = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), t), std::lerp(from.greenF(), to.greenF(), t),
                            std::lerp(from.blueF(), to.blueF(), t), std::lerp(from.alphaF(), to.alphaF(), t));
}

} // namespace

Routine tween(Seconds duration, std::function<void(double)> step, Ease ease) {
    const Clock& clock = *co_await ownClock();
    const QEasingCurve curve(ease);
    const Seconds begin = clock.now();
    const auto remaining = [&] { return begin + duration - clock.now(); };

    // Frames are used while more than one is left, and the rest is waited out exactly. With frames
    // of 0.02 s, a time scale of 1 and a duration of 0.05 s, steps come at progress 0.4 and 0.8
    // before easing, then the last 0.01 s is waited. A duration of zero skips the loop, and with
    // it the division.
    while (remaining() > clock.frameLength() * clock.timeScale() + 1e-6) {
        co_await nextFrame();
        if (remaining() > 0) step(curve.valueForProgress(1 - remaining() / duration));
    }
    if (remaining() > 0) co_await seconds(remaining());
    step(1);
}

void tweenX(Owner& owner, Node& node, double to, Seconds duration, Ease ease) {
    owner.restart(node.tweens.x, tweenNumber(node, &Node::setX, node.x(), to, duration, ease));
}

void tweenY(Owner& owner, Node& node, double to, Seconds duration, Ease ease) {
    owner.restart(node.tweens.y, tweenNumber(node, &Node::setY, node.y(), to, duration, ease));
}

void tweenPosition(Owner& owner, Node& node, QPointF to, Seconds duration, Ease ease) {
    tweenX(owner, node, to.x(), duration, ease);
    tweenY(owner, node, to.y(), duration, ease);
}

void tweenScale(Owner& owner, Node& node, double to, Seconds duration, Ease ease) {
    owner.restart(node.tweens.scale, tweenNumber(node, &Node::setScale, node.scale(), to, duration, ease));
}

void tweenRotation(Owner& owner, Node& node, double to, Seconds duration, Ease ease) {
    owner.restart(node.tweens.rotation,
                  tweenNumber(node, &Node::setRotation, node.rotation(), to, duration, ease));
}

void tweenOpacity(Owner& owner, Node& node, double to, Seconds duration, Ease ease) {
    owner.restart(node.tweens.opacity,
                  tweenNumber(node, &Node::setOpacity, node.opacity(), to, duration, ease));
}

void tweenColor(Owner& owner, Node& node, QColor to, Seconds duration, Ease ease) {
    const auto step = [&node, from = node.color(), to](double t) {
        // The last step sets the target itself, free of rounding in the mix.
        node.setColor(t == 1 ? to : mix(from, to, t));
    };
    owner.restart(node.tweens.color, tween(duration, step, ease));
}

double pingPong(double t, double length) {
    // With length 2, t = 3 gives 2 - |3 - 2| = 1, and t = 4 gives 2 - |0 - 2| = 0. Negative t
    // mirrors positive t.
    return length - std::abs(std::fmod(std::abs(t), 2 * length) - length);
}

} // namespace marvolt
