// The base of the game's controllers, which all work with the room and the match record.
#pragma once

#include "snakes/GameManager.h"
#include "snakes/room/RoomKeys.h"
#include "snakes/room/RoomSession.h"

namespace marvolt::snakes {

class SnakesBehaviour : public Behaviour {
public:
    explicit SnakesBehaviour(App& app)
        : Behaviour(app.clock),
          app_(app),
          rooms_(app.service<RoomSession>().rooms()),
          record_(app.service<SnL::GameManager>()) {}

protected:
    /// Every way out of the game leads through the boot scene.
    void goHome() { app_.scenes.loadAsync(SceneNumber::boot); }

    /// Out of the room, and not by a request whose own next step is still to come, as a rematch's is.
    bool roomIsLost() const { return !rooms_.inRoom() && rooms_.state() != RoomService::State::Leaving; }
    /// The presence check: goes home once the room is lost.
    Routine watchPresence();
    /// Tells the other member who plays here, upon which that member creates the match record.
    void introduceMyself() {
        rooms_.setRoomProperties({{RoomKey::opponentId, app_.defaults.MYUSERID.get()}});
    }
    /// The widget keeps what it shows when the download fails.
    Routine LoadAvatar(QString url, Image& picture);
    /// The chosen avatar, or else the profile picture.
    void showMyPicture(Image& picture);

    App& app_;
    RoomService& rooms_;
    SnL::GameManager& record_;
};

} // namespace marvolt::snakes
