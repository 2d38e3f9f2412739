// The minute for which a resend button is locked, counted down in its caption.
#pragma once

#include "engine/Widgets.h"

namespace marvolt {

class ResendCountdown {
public:
    ResendCountdown(Owner& owner, Button& button);

    /// Takes over from a countdown that is still running.
    void start();
    void stop() { counting_.stop(); }
    /// Locks the button in a minute, until a later countdown has run to its end.
    void lockInAMinute();

private:
    Routine count();

    Owner& owner_;
    Button& button_;
    RoutineHandle counting_;
};

} // namespace marvolt
