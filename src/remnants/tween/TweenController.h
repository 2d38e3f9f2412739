// Runs one animation of one property of an object, and can then be used again.
#pragma once

#include "engine/Owner.h"
#include "remnants/SceneObject.h"
#include "remnants/tween/AnimationCurve.h"

#include <QPointer>

namespace marvolt::remnants::Zelkar {

enum class AnimationMode { Position, LocalPosition, EulerAngles, LocalEulerAngles, LocalScale };

/// What a caller asks for.
struct Animation {
    QPointer<SceneObject> objTransform;
    QVector3D To;
    AnimationMode animationMode = AnimationMode::Position;
    /// There and back, for ever.
    bool Repeat = false;
    Seconds Delay = 0;
    ZelkarAnimationCurve aisAnimationCurve = ZelkarAnimationCurve();
    /// Of one leg.
    Seconds timeLength = 1;
    /// Scales the inner keys of each axis's curve.
    QVector3D DeviationOfEachCoordinate{1, 1, 1};
};

class TweenController : public Behaviour, public Animation {
public:
    /// `onDone` is called when the animation has ended or has lost its object.
    TweenController(Clock& clock, std::function<void(TweenController&)> onDone)
        : Behaviour(clock), onDone_(std::move(onDone)) {}

    void InitAnimation();

    static AnimationCurve SpeedCurve(AnimationCurve curve, float deviation);
    /// Takes an angle beyond a half turn the short way round.
    static float ChangeToMyFormatFloat(float angleOnly) {
        return angleOnly > 180.9F ? angleOnly - 360 : angleOnly;
    }
    static QVector3D ChangeToMyFormat(const QVector3D& angleOnly);
    static QVector3D FindAnimationStep(const QVector3D& _from, const QVector3D& _to) { return _to - _from; }

private:
    Routine run();
    void InitAnimationDelay();
    /// False once the animation is over.
    bool step();
    void turnAround();
    QVector3D read() const;
    void write(const QVector3D& value);

    const std::function<void(TweenController&)> onDone_;
    ZelkarAnimationCurve _aisAnimationCurve;
    QVector3D StartPosition;
    QVector3D ActualTo;
    /// Where the present leg began, and how far it goes.
    QVector3D _TheStartPos;
    QVector3D animationStepXYZ;
    /// The value last written.
    QVector3D ActualFrom;
    double Inverse_timeLength = 1;
    Seconds timeAnimationStarted = 0;
    double Loops = 0;
    bool isAnimationGoingReverse = false;
};

} // namespace marvolt::remnants::Zelkar
