// Keyframed curves that shape an animation, one for each axis.
#pragma once

#include <QVector3D>

#include <vector>

namespace marvolt::remnants::Zelkar {

struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    /// Cubic between the keys, and level outside them.
    float Evaluate(float time) const;

    /// In order of time. These two ease in and out.
    std::vector<Key> keys{{0, 0}, {1, 1}};
};

struct ZelkarAnimationCurve {
    explicit ZelkarAnimationCurve(const AnimationCurve& curve = {})
        : Curve_X(curve), Curve_Y(curve), Curve_Z(curve) {}

    QVector3D Evaluate(float time) const {
        return {Curve_X.Evaluate(time), Curve_Y.Evaluate(time), Curve_Z.Evaluate(time)};
    }

    AnimationCurve Curve_X, Curve_Y, Curve_Z;
};

struct Local_PositionEulersScale {
    QVector3D LocalScale, LocalEulers, LocalPosition;
};

struct Transformx {
    QVector3D Pos;
    float Scale = 0;
};

} // namespace marvolt::remnants::Zelkar
