/*
 * Turns raw touches into swipes and button actions. read() keeps the point where a touch began and
 * passes each move's offset from it to follow(), which judges the swipe.
 */
#include "shell/layout/Gestures.h"

#include <cmath>
#include <utility>

namespace marvolt {

void SwipeInput::read(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (touch.phase == Touch::Phase::Began) {
            start_ = touch.position;
        } else if (touch.phase == Touch::Phase::Moved) {
            follow(touch.position - start_);
        } else if (touch.phase != Touch::Phase::Stationary) {
            start_ = {};
            swiping = false;
            direction = SwipeDirection::None;
        }
    }
}

void SwipeInput::follow(QPointF move) {
    if (move.manhattanLength() <= minSwipeDistance || move.isNull()) return;
    const bool horizontal = std::abs(move.x()) > std::abs(move.y());
    // The smaller component is the drift: with a range of 20, (100, 15) is a swipe to the right
    // and (100, 30) is none. A refused move leaves direction at its last value.
    swiping = std::abs(horizontal ? move.y() : move.x()) <= errorRange;
    if (!swiping) return;
    if (horizontal)
        direction = move.x() > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    else
        direction = move.y() > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

void ButtonX::release(bool onObject) {
    // The press is cleared even when the release is off the object, so each action needs a new
    // press.
    if (!std::exchange(pressed_, false) || !onObject) return;
    for (const auto& action : events) action();
}

} // namespace marvolt
