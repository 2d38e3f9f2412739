/*
 * Takes the client back into a room whose name lies in the preferences. tryStoredRoom restores the
 * user id and listens for a refusal before it starts the delayed connection, which ends in
 * rejoinRoom.
 */
#include "snakes/room/Rejoin.h"

namespace marvolt::snakes {
namespace {

constexpr auto roomCodeKey = "room_code";
constexpr auto testUserIdKey = "snl_user_id";

} // namespace

Rejoin::Rejoin(App& app, RoomHelper& kit, QString userIdKey)
    : SnakesBehaviour(app), kit_(kit), userIdKey_(std::move(userIdKey)) {}

bool Rejoin::tryStoredRoom() {
    const QString roomCode = app_.prefs.getString(roomCodeKey);
    if (roomCode.isEmpty()) return false;
    rooms_.setUserId(app_.prefs.getString(userIdKey_));
    // With the name cleared, the next tryStoredRoom returns false instead of repeating a refused
    // rejoin.
    listen(rooms_.joinFailed, [this](const QString&) {
        app_.prefs.setString(roomCodeKey, {});
        app_.prefs.setString(userIdKey_, {});
    });
    start(ConnectWithDelay(roomCode));
    return true;
}

Routine Rejoin::ConnectWithDelay(QString roomCode) {
    co_await seconds(2);
    // Holds its own copy of the code, since the connect step may keep it until after this
    // coroutine has ended.
    const auto rejoin = [&app = app_, &rooms = rooms_, roomCode] {
        app.prefs.setInt("is_rejoined", 1);
        rooms.rejoinRoom(roomCode);
    };
    kit_.ConnectedToServer({}, rejoin, {});
}

RejoinTest::RejoinTest(App& app, RoomHelper& kit) : Rejoin(app, kit, testUserIdKey) {
    app.prefs.deleteKey(roomCodeKey);
    app.prefs.deleteKey(testUserIdKey);
}

void RejoinTest::begin() {
    if (!tryStoredRoom()) app_.scenes.load(SceneNumber::lobby);
}

} // namespace marvolt::snakes
