/*
 * Wraps clock callbacks and event subscriptions as awaitables: each wait hands its completion to
 * the source it listens to, and the two routines loop on the frame wait.
 */
#include "engine/Wait.h"

namespace marvolt {
namespace {

std::function<void()> withoutValue(Pending<>::Done done) {
    return [done = std::move(done)] { done({}); };
}

} // namespace

Pending<> seconds(Seconds duration) {
    return Pending<>(
        [duration](Clock& clock, auto done) { return clock.after(duration, withoutValue(done)); });
}

Pending<> realSeconds(Seconds duration) {
    return Pending<>(
        [duration](Clock& clock, auto done) { return clock.timeline().after(duration, withoutValue(done)); });
}

Pending<> nextFrame() {
    return Pending<>([](Clock& clock, auto done) { return clock.nextFrame(withoutValue(done)); });
}

// The condition is tested before the first wait, so one that already holds costs no frame.
Routine until(std::function<bool()> condition) {
    while (!condition()) co_await nextFrame();
}

Routine everyFrame(const Clock& clock, std::function<void(float)> step) {
    while (true) {
        // Read before the suspension: with 10.00 here and 10.02 on resuming, `step` gets about
        // 0.02.
        const Seconds before = clock.now();
        co_await nextFrame();
        step(static_cast<float>(clock.now() - before));
    }
}

// The event is held by reference, so it must still exist when the wait begins.
Pending<> next(Event<>& event) {
    return Pending<>([&event](Clock&, auto done) { return event.subscribe(withoutValue(done)); });
}

} // namespace marvolt
