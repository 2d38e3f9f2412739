// The real-time room service: a few players share a room, its properties, its objects and its clock.
//
// Every member hears every change in one and the same order. A change takes effect only when it comes back,
// for its writer too. A request that makes no sense in the present state does nothing.
#pragma once

#include "engine/Event.h"
#include "wire/RoomFrame.h"

namespace marvolt {

class RoomService {
public:
    enum class State { Disconnected, Connecting, OnMasterServer, Joining, InRoom, Leaving };

    enum class Target {
        /// Every member; the sender at once.
        All,
        /// Every member; the sender when the call comes back, in order with all other changes.
        AllInOrder,
        Others,
    };

    struct Spawn {
        int object = 0;
        QString templateName;
        Json data;
    };

    struct Call {
        int object = 0;
        QString name;
        Json argument;
        bool fromOwner = false;
    };

    virtual ~RoomService() = default;

    virtual State state() const = 0;
    bool isConnected() const { return state() > State::Connecting; }
    bool inRoom() const { return state() == State::InRoom; }

    /// Empty outside a room.
    virtual const RoomState& room() const = 0;
    virtual const RoomMember& localPlayer() const = 0;
    bool isMaster() const { return inRoom() && room().master == localPlayer().actor; }
    /// The first member who is not the local player, or null.
    const RoomMember* otherMember() const {
        for (const RoomMember& member : room().members) {
            if (member.actor != localPlayer().actor) return &member;
        }
        return nullptr;
    }

    /// While news of the room is raised: the actor who wrote it.
    int newsWriter() const { return newsWriter_; }
    bool isOwnNews() const { return newsWriter_ == localPlayer().actor; }
    /// While news of the room is raised: its number in the room's one order, where the service numbers it.
    std::optional<int> newsNumber() const { return newsNumber_; }
    /// While news of the room is raised: whether its writer had taken in the news of that number when it
    /// wrote. Where the service does not say, the writer is taken to have; where it says something that
    /// cannot be, to have taken in nothing, so that nonsense claims no more than silence would.
    bool writerHadSeen(int number) const { return !writerSaw_ || *writerSaw_ >= number; }

    /// Milliseconds on the clock that all members share. It wraps.
    virtual qint32 serverTime() const = 0;

    /// For the next connection. Without one the service makes one up.
    virtual void setUserId(const QString& userId) = 0;
    /// For the next room.
    virtual void setNickname(const QString& nickname) = 0;
    virtual void connect() = 0;

    /// Creating a room also joins it.
    virtual void createRoom(const QString& name, const RoomOptions& options) = 0;
    virtual void joinRoom(const QString& name) = 0;
    /// For an inactive member of the room, who gets in even when it is closed.
    virtual void rejoinRoom(const QString& name) = 0;
    virtual void joinRandomRoom(const Json& expectedProperties, int maxPlayers) = 0;
    /// Also withdraws a request to enter that is under way. False when there is neither.
    virtual bool leaveRoom(bool becomeInactive) = 0;

    virtual void setRoomProperties(const Json::Object& change) = 0;
    /// They stay with the player from room to room.
    virtual void setPlayerProperties(const Json::Object& change) = 0;
    virtual void setAccess(bool open, bool visible) = 0;
    virtual void setMaster(int actor) = 0;

    /// Raises `sceneRequested` here and, when the master asks, for every member who synchronises scenes.
    virtual void loadScene(const QString& name) = 0;
    /// From `sceneRequested` until this, the room's news is kept back, so that the new scene misses none.
    virtual void sceneLoaded() = 0;
    bool synchroniseScenes = false;

    /// Gives the number of the new object, of which the others make copies.
    virtual int spawn(const QString& templateName, const Json& data) = 0;
    virtual void call(int object, const QString& name, Target target, const Json& argument = {}) = 0;
    /// The owner's state of an object, for its copies.
    virtual void stream(int object, const Json::Array& values) = 0;
    /// Sends whatever is still waiting to go out.
    virtual void flush() = 0;

    /// Also after a room has been left.
    Event<> connectedToMaster;
    Event<> disconnected;
    Event<> roomCreated;
    Event<QString> createFailed;
    Event<> roomJoined;
    Event<QString> joinFailed;
    Event<QString> randomJoinFailed;
    Event<> leftRoom;
    Event<RoomMember> playerEntered;
    Event<RoomMember> playerLeft;
    Event<> masterChanged;
    /// With only the keys that were written.
    Event<Json> roomPropertiesChanged;
    Event<RoomMember, Json> playerPropertiesChanged;
    Event<QString> sceneRequested;
    /// Another member's object.
    Event<Spawn> spawned;
    Event<Call> called;
    Event<int, Json> streamed;

protected:
    int newsWriter_ = 0;
    std::optional<int> newsNumber_;
    std::optional<int> writerSaw_;
};

} // namespace marvolt
