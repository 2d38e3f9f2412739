#include "engine/Clock.h"

#include <algorithm>
#include <cmath>

namespace marvolt {

Clock::Clock(Timeline& timeline, Seconds frameLength)
    : timeline_(timeline), frameLength_(frameLength), started_(timeline.now()), timelineAtChange_(started_) {}

Seconds Clock::now() const {
    return Agenda::rounded(gameTimeAtChange_ + (timeline_.now() - timelineAtChange_) * scale_);
}

void Clock::setTimeScale(double scale) {
    gameTimeAtChange_ = now();
    timelineAtChange_ = timeline_.now();
    scale_ = std::max(scale, 0.0);
    alarm_.cancel();
    alarmDue_.reset();
    arm();
}

Subscription Clock::after(Seconds delay, std::function<void()> callback) {
    Subscription subscription = agenda_.add(now() + std::max(delay, 0.0), std::move(callback));
    arm();
    return subscription;
}

Subscription Clock::nextFrame(std::function<void()> callback) {
    // Frames lie on a grid, so that everything that animates moves in the same turn of the event loop.
    const double frame = std::floor(timeline_.now() / frameLength_ + 0.01) + 1;
    return timeline_.at(frame * frameLength_, std::move(callback));
}

void Clock::arm() {
    const auto due = agenda_.earliest();
    if (!due || scale_ == 0 || (alarmDue_ && *alarmDue_ <= *due)) return;
    alarmDue_ = due;
    alarm_ = timeline_.at(timelineAtChange_ + (*due - gameTimeAtChange_) / scale_, [this] { runEarliest(); });
}

void Clock::runEarliest() {
    // The callback that the alarm was set for may have been cancelled since.
    const Seconds reached = *std::exchange(alarmDue_, std::nullopt);
    const auto callback = agenda_.earliest().value_or(INFINITY) <= reached ? agenda_.takeEarliest() : nullptr;
    arm();
    if (callback) callback();
}

} // namespace marvolt
