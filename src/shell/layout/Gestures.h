// Components that turn touches into something that a scene can use.
#pragma once

#include <QPointF>

#include <functional>
#include <vector>

namespace marvolt {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    Phase phase;
    /// With y pointing upward.
    QPointF position;
};

class SwipeInput {
public:
    enum class SwipeDirection { Right, Left, Up, Down, None };

    SwipeInput(double minSwipeDistance, double errorRange)
        : minSwipeDistance(minSwipeDistance), errorRange(errorRange) {}

    /// Takes all the touches of one frame.
    void read(const std::vector<Touch>& touches);

    const double minSwipeDistance;
    /// How far a swipe may drift sideways.
    const double errorRange;
    bool swiping = false;
    SwipeDirection direction = SwipeDirection::None;

private:
    void follow(QPointF move);

    QPointF start_;
};

/// An object that acts when it is both pressed and released.
class ButtonX {
public:
    void press() { pressed_ = true; }
    void release(bool onObject);

    std::vector<std::function<void()>> events;

private:
    bool pressed_ = false;
};

/// Keeps a slider's value for others to ask.
struct PositionSlider {
    void OnValueChange(float value) { sliderValue = value; }
    float getValue() const { return sliderValue; }

    float sliderValue = 0;
};

} // namespace marvolt
