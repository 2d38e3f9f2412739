// One end of a connection that carries text messages in order: a WebSocket, or a pipe in memory.
#pragma once

#include "engine/Event.h"

#include <QString>

namespace marvolt {

/// Destroying a link closes it, and may be done from inside one of its events. No event is ever raised inside
/// a call made by the link's own holder.
class Link {
public:
    static constexpr qint64 longestMessage = 1024 * 1024;
    /// What a peer that does not read may leave unsent before the link gives it up, so that it cannot make
    /// this end hold ever more.
    static constexpr qint64 mostUnsent = 4 * longestMessage;

    virtual ~Link() = default;

    /// A message for a link that is not open is lost. On a real line, one that leaves more than `mostUnsent`
    /// waiting closes the link.
    virtual void send(const QString& message) = 0;

    /// Raised only on the end that dialled.
    Event<> opened;
    Event<QString> received;
    /// The other end has gone, or was never reached.
    Event<> closed;
};

} // namespace marvolt
