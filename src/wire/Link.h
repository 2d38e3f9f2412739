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

    virtual ~Link() = default;

    /// A message for a link that is not open is lost.
    virtual void send(const QString& message) = 0;

    /// Raised only on the end that dialled.
    Event<> opened;
    Event<QString> received;
    /// The other end has gone, or was never reached.
    Event<> closed;
};

} // namespace marvolt
