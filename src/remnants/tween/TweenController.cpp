/*
 * Moves one property from its value at the start towards To. InitAnimation starts run, which waits
 * out the delay, reads the starting value and then calls step once a frame. If the object is
 * deleted, the loop ends and onDone_ is still called.
 */
#include "remnants/tween/TweenController.h"

namespace marvolt::remnants::Zelkar {

void TweenController::InitAnimation() {
    constexpr Seconds shortestLeg = 1e-6;
    _aisAnimationCurve.Curve_X = SpeedCurve(aisAnimationCurve.Curve_X, DeviationOfEachCoordinate.x());
    _aisAnimationCurve.Curve_Y = SpeedCurve(aisAnimationCurve.Curve_Y, DeviationOfEachCoordinate.y());
    _aisAnimationCurve.Curve_Z = SpeedCurve(aisAnimationCurve.Curve_Z, DeviationOfEachCoordinate.z());
    // The floor keeps a timeLength of 0 from dividing by zero.
    Inverse_timeLength = 1 / std::max(timeLength, shortestLeg);
    // An earlier run left going would write to the same property.
    stopAllRoutines();
    start(run());
}

AnimationCurve TweenController::SpeedCurve(AnimationCurve curve, float deviation) {
    // The end keys are left alone, so the curve's start and finish hold. A curve of two keys is
    // unchanged.
    for (std::size_t inner = 1; inner + 1 < curve.keys.size(); ++inner) curve.keys[inner].value *= deviation;
    return curve;
}

QVector3D TweenController::ChangeToMyFormat(const QVector3D& angleOnly) {
    return {ChangeToMyFormatFloat(angleOnly.x()), ChangeToMyFormatFloat(angleOnly.y()),
            ChangeToMyFormatFloat(angleOnly.z())};
}

Routine TweenController::run() {
    co_await seconds(Delay);
    // The start is read after the delay, so movement in the meantime is included.
    if (objTransform) InitAnimationDelay();
    do {
        co_await nextFrame();
    } while (objTransform && step());
    // Comes last because the callback stops this controller's routines and frees it for reuse.
    onDone_(*this);
}

void TweenController::InitAnimationDelay() {
    StartPosition = read();
    // From 350 to 10 degrees, the start becomes -10, and the step is 20 instead of -340.
    if (animationMode == AnimationMode::EulerAngles || animationMode == AnimationMode::LocalEulerAngles) {
        StartPosition = ChangeToMyFormat(StartPosition);
        To = ChangeToMyFormat(To);
    }
    _TheStartPos = ActualFrom = StartPosition;
    ActualTo = To;
    animationStepXYZ = FindAnimationStep(StartPosition, To);
    Loops = 0;
    isAnimationGoingReverse = false;
    timeAnimationStarted = clock().now();
}

bool TweenController::step() {
    const double t = (clock().now() - timeAnimationStarted) * Inverse_timeLength;
    // Counts in legs: with a timeLength of 2, 2.5 s gives 1.25, so the first leg is over and the
    // next is read at 0.25.
    if (t - Loops > 1) {
        write(To);
        if (!Repeat) return false;
        turnAround();
    }
    ActualFrom = _TheStartPos + animationStepXYZ * _aisAnimationCurve.Evaluate(static_cast<float>(t - Loops));
    write(ActualFrom);
    return true;
}

void TweenController::turnAround() {
    ++Loops;
    // Tests the flag before it flips, so the first turn heads for StartPosition and the second for
    // ActualTo.
    To = isAnimationGoingReverse ? ActualTo : StartPosition;
    isAnimationGoingReverse = !isAnimationGoingReverse;
    _TheStartPos = ActualFrom;
    animationStepXYZ = FindAnimationStep(ActualFrom, To);
}

QVector3D TweenController::read() const {
    switch (animationMode) {
    case AnimationMode::Position: return objTransform->worldPosition();
    case AnimationMode::LocalPosition: return objTransform->localPosition;
    case AnimationMode::EulerAngles: return objTransform->worldEulerAngles();
    case AnimationMode::LocalEulerAngles: return objTransform->eulerAngles;
    case AnimationMode::LocalScale: return objTransform->localScale;
    }
    return {};
}

// Must match read mode for mode, so that a value goes back to where it was read.
void TweenController::write(const QVector3D& value) {
    switch (animationMode) {
    case AnimationMode::Position: objTransform->setWorldPosition(value); break;
    case AnimationMode::LocalPosition: objTransform->localPosition = value; break;
    case AnimationMode::EulerAngles: objTransform->setWorldEulerAngles(value); break;
    case AnimationMode::LocalEulerAngles: objTransform->eulerAngles = value; break;
    case AnimationMode::LocalScale: objTransform->localScale = value; break;
    }
}

} // namespace marvolt::remnants::Zelkar
