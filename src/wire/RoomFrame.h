// The text frames of the room service, ["name", {body}], and the room that both of its ends keep from them.
#pragma once

#include "wire/Json.h"

#include <QStringList>

namespace marvolt {

struct RoomFrame {
    enum class Op {
        // The connection.
        Hello,
        Welcome,
        Ping,
        Pong,
        // Getting into a room and out of it.
        Create,
        Join,
        Rejoin,
        JoinRandom,
        Joined,
        Refused,
        Leave,
        Left,
        // Inside a room. The relay adds the "actor" that each of these is about, or comes from.
        Entered,
        Departed,
        RoomProperties,
        PlayerProperties,
        Access,
        Master,
        Scene,
        Spawn,
        Call,
        Stream,
    };

    Op op;
    Json body = Json::object();

    QString encode() const;
    /// Nothing for a frame that is malformed or unknown.
    static std::optional<RoomFrame> decode(const QString& text);
};

/// A networked object is numbered actor * objectsPerActor + n, so that its number tells its owner.
inline constexpr int objectsPerActor = 1000;

struct RoomMember {
    /// Counted from 1, in the order of joining.
    int actor = 0;
    QString userId;
    QString nickname;
    Json properties = Json::object();

    Json toJson() const;
    static RoomMember read(const Json& json);
};

struct RoomOptions {
    int maxPlayers = 2;
    /// Milliseconds for which the room outlives its last member.
    int emptyRoomTtl = 0;
    Json properties = Json::object();
    /// The properties that a random join can ask for.
    QStringList lobbyProperties = {};

    Json toJson() const;
    static RoomOptions read(const Json& json);
};

struct RoomState {
    QString name;
    Json properties = Json::object();
    /// Takes newcomers.
    bool open = true;
    /// Is offered to random joins.
    bool visible = true;
    int master = 0;
    std::vector<RoomMember> members = {};

    const RoomMember* member(int actor) const;
    /// Takes in what the frame says about the room, if anything. A malformed one raises `JsonError`.
    void apply(const RoomFrame& frame);

    Json toJson() const;
    static RoomState read(const Json& json);
};

/// Writes the members of `change` over those of `properties`.
void mergeProperties(Json& properties, const Json& change);

} // namespace marvolt
