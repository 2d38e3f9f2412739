// Work that a timer does outside any request, and that writes to the database.
#pragma once

#include "engine/Clock.h"

namespace marvolt::backend {

/// How long a timer's work that could not be saved waits before it is tried again.
inline constexpr Seconds retryAfterUnsaved = 10;

/// Does `work` now. When the database cannot save it, as on a full disk, none of it is kept; rather than end
/// the backend, it is tried again after a while, from `slot`, until it can be saved. Work that is given up,
/// with `slot`, is not tried again.
void doUntilSaved(Clock& clock, Subscription& slot, std::function<void()> work);

} // namespace marvolt::backend
