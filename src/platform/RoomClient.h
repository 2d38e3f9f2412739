// The room service, reached over one link to its relay. A lost link stays lost until the next `connect`.
#pragma once

#include "engine/Owner.h"
#include "platform/Network.h"
#include "platform/RoomService.h"

#include <deque>

namespace marvolt {

class RoomClient final : public RoomService {
public:
    RoomClient(Clock& clock, Network& network, QUrl url)
        : clock_(clock), network_(network), url_(std::move(url)) {}

    State state() const override { return state_; }
    const RoomState& room() const override { return room_; }
    const RoomMember& localPlayer() const override { return me_; }
    qint32 serverTime() const override;

    void setUserId(const QString& userId) override { me_.userId = userId; }
    void setNickname(const QString& nickname) override { me_.nickname = nickname; }
    void connect() override;

    void createRoom(const QString& name, const RoomOptions& options) override;
    void joinRoom(const QString& name) override;
    void rejoinRoom(const QString& name) override;
    void joinRandomRoom(const Json& expectedProperties, int maxPlayers) override;
    bool leaveRoom(bool becomeInactive) override;

    void setRoomProperties(const Json::Object& change) override;
    void setPlayerProperties(const Json::Object& change) override;
    void setAccess(bool open, bool visible) override;
    void setMaster(int actor) override;
    void loadScene(const QString& name) override;
    void sceneLoaded() override;

    int spawn(const QString& templateName, const Json& data) override;
    void call(int object, const QString& name, Target target, const Json& argument) override;
    void stream(int object, const Json::Array& values) override;
    /// Nothing ever waits here: each frame goes out as it is made.
    void flush() override {}

private:
    using Op = RoomFrame::Op;

    void send(Op op, const Json::Object& body);
    void tellRoom(Op op, Json::Object body);
    void askToEnter(Op op, Json::Object body, Event<QString>& failure);
    void receive(const QString& text);
    void handle(const RoomFrame& frame);
    void handleAnswer(const RoomFrame& frame);
    void handleNews(const RoomFrame& frame);
    void setClock(const Json& answer);
    void requestScene(const QString& name);
    void forgetRoom(State next);
    void lose();
    Routine keepAlive();

    Clock& clock_;
    Network& network_;
    const QUrl url_;
    std::unique_ptr<Link> link_;
    /// What belongs to the present link.
    std::optional<Owner> connection_;
    Seconds lastHeard_ = 0;

    State state_ = State::Disconnected;
    RoomMember me_;
    RoomState room_;
    int objectsMade_ = 0;
    /// Raised if the request to enter a room is refused.
    Event<QString>* entryFailure_ = nullptr;
    bool awaitingScene_ = false;
    std::deque<RoomFrame> keptBack_;
    /// The number of the last news of the room that this client has handled, which goes with all it tells
    /// the room.
    int newsTaken_ = 0;

    /// The server's milliseconds when this clock read 0, as the quickest exchange so far has it.
    qint64 clockOffset_ = 0;
    Seconds quickestExchange_ = 0;
};

} // namespace marvolt
