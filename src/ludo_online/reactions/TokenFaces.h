// The life in the tokens of the two-token table: faces that blink and feel, and the winner's bounce.
#pragma once

#include "ludo/board/Player_Ludo.h"

namespace marvolt {

enum class GestureType { Natural, Blink, Happy, VeryHappy, Sad, Angry, Shocked, ToungueOut };

class Gesture : public Owner {
public:
    /// Shows the picture, on which it then draws the face.
    Gesture(Clock& clock, Image& gesture);

    /// Holds the expression for that long, and then blinks again. `Natural` goes straight to blinking.
    void Change_Gesture(GestureType type, Seconds duration);

    static QUrl gestureSprite(GestureType type);

private:
    Routine express(GestureType type, Seconds duration);

    Image& gesture;
    RoutineHandle running_;
};

namespace CheerAnim {

inline constexpr double yOffset = 24;
inline constexpr double animation_Speed = 4;
inline constexpr Seconds animationTime = 2.5;

/// Bounces a token that has come home, and puts it back as it stood.
Routine DoAnimation(Player_Ludo& player);

/// Takes `s` from the range a1 to a2 into the range b1 to b2.
constexpr double map(double s, double a1, double a2, double b1, double b2) {
    return (s - a1) * (b2 - b1) / (a2 - a1) + b1;
}

} // namespace CheerAnim
} // namespace marvolt
