/*
 * Writes a packet as prefix, acknowledgement id and JSON, and reads it back in that order. An
 * index into `prefixes` is the packet's `Type`, so the two lists must change together.
 */
#include "wire/SocketIoPacket.h"

#include <array>

namespace marvolt {
namespace {

/// In the order of `SocketIoPacket::Type`.
constexpr std::array prefixes{"0", "1", "2", "3", "40", "41", "42", "43", "44"};

} // namespace

SocketIoPacket SocketIoPacket::event(const QString& name, const Json& payload, std::optional<int> ackId) {
    return {Type::Event, Json::array({name, payload}), ackId};
}

QString SocketIoPacket::encode() const {
    QString frame = prefixes[static_cast<std::size_t>(type)];
    if (ackId) frame += QString::number(*ackId);
    if (!data.isMissing()) frame += QString::fromUtf8(data.compact());
    return frame;
}

std::optional<SocketIoPacket> SocketIoPacket::decode(const QString& frame) {
    // No prefix begins another, so at most one can match.
    const auto prefix =
        std::ranges::find_if(prefixes, [&](const char* text) { return frame.startsWith(text); });
    if (prefix == prefixes.end()) return std::nullopt;
    SocketIoPacket packet{static_cast<Type>(prefix - prefixes.begin())};

    const QStringView rest = QStringView(frame).sliced(static_cast<qsizetype>(qstrlen(*prefix)));
    qsizetype digits = 0;
    while (digits < rest.size() && rest[digits].isDigit()) ++digits;
    bool hasId = false;
    // In `4212["move",{}]` the prefix is 42 and the id 12. With no digits, or too many for an int,
    // `hasId` is false.
    const int id = rest.first(digits).toInt(&hasId);
    if (hasId) packet.ackId = id;
    // Unreadable JSON gives an empty `Json` and no error, so only the types checked below are
    // refused for their data.
    packet.data = Json::parse(rest.sliced(digits).toUtf8());

    if (packet.type == Type::Event && !(packet.data.isArray() && packet.data.at(0).isString()))
        return std::nullopt;
    if (packet.type == Type::Ack && !(packet.data.isArray() && hasId)) return std::nullopt;
    return packet;
}

} // namespace marvolt
