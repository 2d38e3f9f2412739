// The backend's limits and delays. Each has a default that suits a player; tests read them rather than repeat
// the numbers, and may shorten them.
#pragma once

#include "engine/Timeline.h"

namespace marvolt::backend {

struct Settings {
    /// How long a one-time code works, and for how many wrong tries.
    Seconds codeLifetime = 600;
    int triesPerCode = 5;
    /// What one mobile number or e-mail address may be sent, and may be guessed at, within `codeWindow`.
    Seconds codeWindow = 15 * 60;
    int codesPerWindow = 5;
    int wrongTriesPerWindow = 10;
    /// A sign-in whose code has not been entered ends this long after it began.
    Seconds unfinishedSignInLifetime = 30 * 60;
    /// The text messages and mails that the outbox keeps, the newest.
    int outboxLines = 2000;

    /// How long a play-money withdrawal waits before it is paid out.
    Seconds payoutDelay = 60;
    /// A deposit that no payment has been reported on this long after it was opened has failed, as the
    /// gateway would have told of one that went through long before.
    Seconds unpaidDepositLifetime = 30 * 60;

    /// Connections of the HTTP port: at most this many at once, one that has no whole request making way for
    /// a new one.
    int mostConnections = 256;
    /// WebSockets, which the game server and the room relay hold, at most this many at once, so that together
    /// with the connections they stay below the open files that the process may have.
    int mostWebSockets = 512;
    /// A new connection that has sent nothing is closed after this long, and one that has been answered and
    /// has no further request under way after the longer time.
    Seconds firstByteDeadline = 10;
    Seconds idleConnection = 30;
    /// A request whose headers and body have not all come this long after its first byte is cut off, with
    /// more time for a long body at the slowest rate that a phone may send it: 64 kbit/s.
    Seconds requestDeadline = 30;
    qint64 slowestUpload = 8 * 1024;
};

} // namespace marvolt::backend
