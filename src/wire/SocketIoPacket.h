// The text frames of Socket.IO 5 on Engine.IO 4, for the main namespace.
#pragma once

#include "wire/Json.h"

namespace marvolt {

struct SocketIoPacket {
    enum class Type { Open, Close, Ping, Pong, Connect, Disconnect, Event, Ack, ConnectError };

    Type type;
    /// For an event: its name and arguments as an array. For an acknowledgement: its arguments.
    Json data = {};
    std::optional<int> ackId = {};

    static SocketIoPacket event(const QString& name, const Json& payload, std::optional<int> ackId = {});

    QString encode() const;
    /// Nothing for a frame that is malformed or of a kind that is not used here.
    static std::optional<SocketIoPacket> decode(const QString& frame);
};

} // namespace marvolt
