/*
 * Drives a fiber step by step, and destroys its coroutine frame only between steps.
 */
#include "engine/Task.h"

#include <QDebug>

namespace marvolt {
namespace {

void report(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        qWarning() << "A routine ended with an error:" << error.what();
    }
}

} // namespace

void Fiber::resume(std::coroutine_handle<> suspended) {
    if (!alive()) return;
    const auto self = shared_from_this(); // The routine may destroy its own owner.
    running_ = true;
    suspended.resume();
    running_ = false;
    // The failure lives in the root's promise, so it must be read before stop destroys the frame
    // that holds it.
    if (root_.done() && failure_) report(failure_);
    if (root_.done() || stopped_) stop();
}

void Fiber::stop() {
    stopped_ = true;
    if (root_ && !running_) std::exchange(root_, {}).destroy();
}

} // namespace marvolt
