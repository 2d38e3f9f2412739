/*
 * Starts a motion from each component's constructor. The two rotators add speed times frame time
 * on every frame, so the rate of turning does not depend on the frame rate.
 */
#include "shell/layout/Motion.h"

#include "engine/Tween.h"

namespace marvolt {

OnOffAnimation::OnOffAnimation(Clock& clock, Node& object, double ScaleFactor) : Behaviour(clock) {
    const auto follow = [this, &object, ScaleFactor] {
        object.tweens.scale.stop();
        object.setScale(0);
        if (object.visible()) tweenScale(*this, object, ScaleFactor, 0.5);
    };
    connect(&object, &Node::visibleChanged, this, follow);
    // The signal reports only changes, so an object that is already visible needs this first call.
    follow();
}

Rotate::Rotate(Clock& clock, Transform& object) : Owner(clock) {
    // The angles are copied once and written back whole, so changes made to them elsewhere are
    // overwritten on the next frame.
    start(everyFrame(clock, [&object, angle = object.eulerAngles](float frameTime) mutable {
        angle[1] += 100 * frameTime;
        object.eulerAngles = angle;
    }));
}

RotateObj::RotateObj(Clock& clock, Transform& object) : Owner(clock) {
    start(
        everyFrame(clock, [this, &object](float frameTime) { object.eulerAngles[2] += _Speed * frameTime; }));
}

} // namespace marvolt
