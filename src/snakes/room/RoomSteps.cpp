/*
 * Connecting is the gate for the other requests: creating, joining and random joining hand
 * ConnectServer their request as its success step. It goes out at once on the master server, after
 * connecting when the client is offline, and not at all in other states. The answers come back as
 * notices of the room service, which run the stored callbacks.
 */
#include "snakes/room/RoomSteps.h"

#include <QUuid>

namespace marvolt::snakes {
namespace {

constexpr int playersInRoom = 2;
constexpr int emptyRoomMilliseconds = 10;

/// Takes a copy, since the callback may make a new request that replaces it.
template <class Callback, class... Args>
void notify(Callback callback, const Args&... args) {
    if (callback) callback(args...);
}

} // namespace

ConnectServer::ConnectServer(App& app) : SnakesBehaviour(app) {
    rooms_.synchroniseScenes = true;
    // The step is taken out before it runs, so that it can store a new one through Execute, and a
    // later notice does not run it again.
    listen(rooms_.connectedToMaster, [this] { notify(std::exchange(success_, {})); });
}

void ConnectServer::Execute(const Step& before, Step success, const TextStep& failure) {
    // Forgets a step that still waits, or a connection made later would run an outdated request.
    success_ = {};
    notify(before);
    if (!rooms_.isConnected()) {
        success_ = std::move(success);
        rooms_.connect();
    } else if (rooms_.state() == RoomService::State::OnMasterServer) {
        notify(success);
    } else {
        notify(failure, "You are connected to room. Please leave this room first before creating new.");
    }
}

CreateRoom::CreateRoom(App& app, ConnectServer& connectStep) : SnakesBehaviour(app), connect_(connectStep) {
    // The notice brings no name, so the one that create stored is passed on.
    listen(rooms_.roomCreated, [this] { notify(std::exchange(success_, {}), roomCode); });
    listen(rooms_.createFailed,
           [this](const QString& message) { notify(std::exchange(failure_, {}), message); });
}

void CreateRoom::Execute(const Step& before, TextStep success, TextStep failure, const QString& name) {
    success_ = std::move(success);
    failure_ = std::move(failure);
    create(before, name, false);
}

void CreateRoom::ExecuteSearch(const Step& before, TextStep success, TextStep failure) {
    success_ = std::move(success);
    failure_ = std::move(failure);
    create(before, {}, true);
}

// The request is built only when the connect step lets it through, so roomCode keeps its earlier
// value when the client is refused.
void CreateRoom::create(const Step& before, const QString& name, bool forSearch) {
    const auto ask = [this, name, forSearch] {
        RoomOptions options{playersInRoom, emptyRoomMilliseconds};
        // Only a search room carries the entry fee. JoinRandomRoom asks for the same key, so with
        // a fee of 50 it looks for rooms whose amount is 50.
        if (forSearch) {
            options.properties.set(RoomKey::amount, record_.batAmount);
            options.lobbyProperties.append(RoomKey::amount);
        }
        roomCode = name.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : name;
        rooms_.createRoom(roomCode, options);
    };
    // failure_ is passed on but not moved out, as createFailed may still need it after the
    // connection is made.
    connect_.Execute(before, ask, failure_);
}

JoinRoom::JoinRoom(App& app, ConnectServer& connectStep) : SnakesBehaviour(app), connect_(connectStep) {
    listen(rooms_.roomJoined, [this] { notify(success_); });
    listen(rooms_.joinFailed, [this](const QString& message) { notify(failure_, message); });
}

void JoinRoom::Execute(const QString& name, const Step& before, Step success, TextStep failure) {
    success_ = std::move(success);
    failure_ = std::move(failure);
    connect_.Execute(before, [this, name] { rooms_.joinRoom(name); }, failure_);
}

LeaveRoom::LeaveRoom(App& app) : SnakesBehaviour(app) {
    // Being on the master server again is the sign that the room has been left. ConnectServer
    // hears this notice too, but has nothing to run unless a request waits there.
    listen(rooms_.connectedToMaster, [this] { notify(std::exchange(success_, {})); });
}

bool LeaveRoom::Execute(Step success) {
    // Stored before the request, so that the notice finds it however soon it comes.
    success_ = std::move(success);
    return rooms_.leaveRoom(true);
}

JoinRandomRoom::JoinRandomRoom(App& app, ConnectServer& connectStep, CreateRoom& createStep)
    : SnakesBehaviour(app), connect_(connectStep) {
    // Passes the old value and resets it to true. A join that found a room reports true; after
    // randomJoinFailed it reports false once, and the next join starts from true again.
    listen(rooms_.roomJoined, [this] { notify(success_, std::exchange(randomJoined, true)); });
    listen(rooms_.randomJoinFailed, [this, &createStep](const QString&) {
        randomJoined = false;
        // The success step is left empty because the roomJoined listener above reports the
        // success.
        createStep.ExecuteSearch({}, {}, [this](const QString&) { notify(failure_, "On Failure!"); });
    });
}

void JoinRandomRoom::Execute(const Step& before, Success success, TextStep failure) {
    success_ = std::move(success);
    failure_ = std::move(failure);
    const auto ask = [this] {
        rooms_.setPlayerProperties({{PlayerKey::profilePic, app_.defaults.AvatarLink.get()},
                                    {PlayerKey::opponentId, app_.defaults.MYUSERID.get()}});
        rooms_.joinRandomRoom(Json::object({{RoomKey::amount, record_.batAmount}}), playersInRoom);
    };
    connect_.Execute(before, ask, failure_);
}

} // namespace marvolt::snakes
