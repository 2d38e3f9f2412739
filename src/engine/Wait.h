// What a routine can wait for: time, a frame, an event.
#pragma once

#include "engine/Event.h"
#include "engine/Task.h"

namespace marvolt {

/// Game time, which follows the time scale.
Pending<> seconds(Seconds duration);
Pending<> realSeconds(Seconds duration);
Pending<> nextFrame();

/// Tests the condition once a frame. Where there is an event to wait for, prefer that: it lets the app sleep.
Routine until(std::function<bool()> condition);

/// Calls `step` on every frame, with the game time since the one before.
Routine everyFrame(const Clock& clock, std::function<void(float)> step);

Pending<> next(Event<>& event);

template <class T>
Pending<T> next(Event<T>& event) {
    return Pending<T>([&event](Clock&, auto done) { return event.subscribe(std::move(done)); });
}

} // namespace marvolt
