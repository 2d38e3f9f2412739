// The face of a pawn. The newest expression wins, and gives way to the natural one when its time is up.
#pragma once

#include "engine/Widgets.h"

namespace marvolt::snakes::SnakLadder {

enum class SnakeLadderGestureType { Natural = 0, Shocked = 1, Angry = 2, Happy = 3, Sad = 4 };

class PlayerGestureAnimationController : public Owner {
public:
    PlayerGestureAnimationController(Clock& clock, Image& gesture) : Owner(clock), gesture_(gesture) {
        show(SnakeLadderGestureType::Natural);
    }

    void Change_Gesture(SnakeLadderGestureType type, Seconds time) {
        stopAllRoutines();
        show(type);
        if (type != SnakeLadderGestureType::Natural)
            after(time, [this] { show(SnakeLadderGestureType::Natural); });
    }

private:
    void show(SnakeLadderGestureType type) {
        constexpr std::array gestureDatas{"natural", "shocked", "angry", "happy", "sad"};
        gesture_.setSprite(art(QString("snakes/face-") + gestureDatas.at(static_cast<std::size_t>(type))));
    }

    Image& gesture_;
};

} // namespace marvolt::snakes::SnakLadder
