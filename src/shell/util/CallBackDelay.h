// Delayed calls that outlive the scene that asked for them.
#pragma once

#include "engine/Owner.h"

namespace marvolt {

class CallBackDelay {
public:
    explicit CallBackDelay(Clock& clock) : owner_(clock) {}

    /// Cannot be cancelled, so the action must touch nothing of a scene. A scene has `Owner::after` for that.
    void LateCall(Seconds Secounds, std::function<void()> action) {
        owner_.after(Secounds, std::move(action));
    }

private:
    Owner owner_;
};

} // namespace marvolt
