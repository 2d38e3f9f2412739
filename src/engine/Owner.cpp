/*
 * Runs coroutines as fibers that end with their owner. The owner's list keeps each fiber alive
 * between steps, while a handle only watches it, so stopping through a handle whose fiber is gone
 * does nothing.
 */
#include "engine/Owner.h"

namespace marvolt {
namespace {

Routine delayed(Seconds delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

} // namespace

bool RoutineHandle::running() const {
    const auto fiber = fiber_.lock();
    return fiber && fiber->alive();
}

void RoutineHandle::stop() {
    if (const auto fiber = fiber_.lock()) fiber->stop();
}

Owner::~Owner() {
    stopAllRoutines();
}

RoutineHandle Owner::start(Routine routine) {
    RoutineHandle handle;
    run(std::move(routine), handle);
    return handle;
}

void Owner::restart(RoutineHandle& handle, Routine routine) {
    handle.stop();
    run(std::move(routine), handle);
}

RoutineHandle Owner::after(Seconds delay, std::function<void()> action) {
    return start(delayed(delay, std::move(action)));
}

void Owner::stopAllRoutines() {
    // The list is emptied first, so the loop is unaffected if ending a routine reaches back into
    // this owner.
    for (const auto& fiber : std::exchange(fibers_, {})) fiber->stop();
}

void Owner::run(Routine routine, RoutineHandle& handle) {
    std::erase_if(fibers_, [](const auto& fiber) { return !fiber->alive(); });
    // The frame passes from the Task to the fiber, so the Task's destructor finds nothing to
    // destroy.
    const auto root = std::exchange(routine.handle_, {});
    const auto fiber = std::make_shared<Fiber>(clock_, root, root.promise().failure);
    root.promise().fiber = fiber.get();
    fibers_.push_back(fiber);
    handle = RoutineHandle(fiber); // Before the first step, which may already use the handle.
    fiber->resume(root);
}

} // namespace marvolt
