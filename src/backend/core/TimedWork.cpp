/*
 * Runs the work at once and, when it throws a DatabaseError, has the clock call the same function
 * again later; other exceptions reach the caller.
 */
#include "backend/core/TimedWork.h"

#include "backend/core/Database.h"

#include <QDebug>

namespace marvolt::backend {

void doUntilSaved(Clock& clock, Subscription& slot, std::function<void()> work) {
    try {
        work();
    } catch (const DatabaseError& error) {
        qWarning() << "Timed work could not be saved and is tried again in" << retryAfterUnsaved
                   << "s:" << error.what();
        // `clock` and `slot` are held by reference and must outlive the wait. The retry passes a
        // copy of `work`, as it may assign `slot` anew.
        slot = clock.after(retryAfterUnsaved,
                           [&clock, &slot, work = std::move(work)] { doUntilSaved(clock, slot, work); });
    }
}

} // namespace marvolt::backend
