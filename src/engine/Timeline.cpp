/*
 * Runs callbacks from an agenda, earliest first, against two sources of time. The real one sets a
 * single-shot timer for the earliest entry and sets it again after each run. The virtual one jumps
 * to the time of the earliest entry and runs it.
 */
#include "engine/Timeline.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace marvolt {

RealTimeline::RealTimeline() {
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { runDue(); });
}

Seconds RealTimeline::now() const {
    return Agenda::rounded(static_cast<Seconds>(elapsed_.nsecsElapsed()) / 1e9);
}

qint64 RealTimeline::unixMilliseconds() const {
    return QDateTime::currentMSecsSinceEpoch();
}

Subscription RealTimeline::at(Seconds time, std::function<void()> callback) {
    Subscription subscription = agenda_.add(std::max(time, now()), std::move(callback));
    arm();
    return subscription;
}

void RealTimeline::runDue() {
    // What falls due while this runs waits for the next turn, so that input and drawing get theirs.
    const Seconds limit = now();
    while (agenda_.earliest().value_or(INFINITY) <= limit) agenda_.takeEarliest()();
    arm();
}

void RealTimeline::arm() {
    // A longer wait is split: the timer wakes after an hour, finds nothing due and is set again,
    // which also keeps the milliseconds within an int.
    constexpr Seconds longestSleep = 3600;
    const auto due = agenda_.earliest();
    if (!due) return timer_.stop();
    // Rounds up so as not to wake too early: 0.0123 s left gives 13 ms.
    timer_.start(static_cast<int>(std::ceil(std::clamp(*due - now(), 0.0, longestSleep) * 1000)));
}

VirtualTimeline::VirtualTimeline()
    : epoch_(QDateTime(QDate(2025, 1, 15), QTime(12, 0)).toMSecsSinceEpoch()) {}

qint64 VirtualTimeline::unixMilliseconds() const {
    return epoch_ + std::llround(now_ * 1000);
}

void VirtualTimeline::setUnixMilliseconds(qint64 milliseconds) {
    // Only the epoch shifts, so entries in the agenda keep their times.
    epoch_ += milliseconds - unixMilliseconds();
}

Subscription VirtualTimeline::at(Seconds time, std::function<void()> callback) {
    return agenda_.add(std::max(time, now_), std::move(callback));
}

void VirtualTimeline::advance(Seconds duration) {
    advanceUntil([] { return false; }, duration);
}

bool VirtualTimeline::advanceUntil(const std::function<bool()>& condition, Seconds limit) {
    const Seconds end = Agenda::rounded(now_ + limit);
    while (!condition()) {
        // An entry due exactly at the end still runs.
        if (!runNextBefore(end)) {
            now_ = end;
            return condition();
        }
    }
    return true;
}

bool VirtualTimeline::runNextBefore(Seconds end) {
    const auto due = agenda_.earliest();
    if (!due || *due > end) return false;
    // Time moves first, so the callback sees its own due time as now.
    now_ = *due;
    agenda_.takeEarliest()();
    return true;
}

} // namespace marvolt
