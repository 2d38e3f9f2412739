/*
 * Registers the scene's first kit with the session, and lets a caller go on after leaving a room.
 */
#include "snakes/room/RoomHelper.h"

namespace marvolt::snakes {

RoomHelper::RoomHelper(App& app) : SnakesBehaviour(app) {
    if (!session_.kit) session_.kit = this;
}

RoomHelper::~RoomHelper() {
    // A later kit must not clear the entry of the first.
    if (session_.kit == this) session_.kit = nullptr;
}

bool RoomHelper::LeaveRoom(const Step& before, Step success, const TextStep&) {
    if (before) before();
    return leave_.Execute(std::move(success));
}

void RoomHelper::leaveThen(const Step& next) {
    if (!LeaveRoom({}, next)) return next();
    lossWhileLeaving_ = rooms_.disconnected.subscribe(next);
}

} // namespace marvolt::snakes
