// Getting back into a room whose name was stored. Nothing in the app stores one at present.
#pragma once

#include "shell/boot/SceneLoader.h"
#include "snakes/room/RoomHelper.h"

namespace marvolt::snakes {

class Rejoin : public SnakesBehaviour {
public:
    /// `userIdKey` is the preference that holds the room service's user id.
    Rejoin(App& app, RoomHelper& kit, QString userIdKey);

    /// False when no room is stored. A refusal makes it forget the room.
    bool tryStoredRoom();

private:
    Routine ConnectWithDelay(QString roomCode);

    RoomHelper& kit_;
    const QString userIdKey_;
};

/// The scene loader with its rejoin step.
class RejoiningSceneLoader : public Brelwick::SceneLoader {
public:
    RejoiningSceneLoader(App& app, RoomHelper& kit) : SceneLoader(app), rejoin_(app, kit, "user_id") {}

    void rejoinOrOpenLobby() {
        if (!rejoin_.tryStoredRoom()) LoadScene(SceneName::snakesLobby);
    }

private:
    Rejoin rejoin_;
};

/// Wipes the stored room when it wakes, and so ends in the lobby when it begins.
class RejoinTest : public Rejoin {
public:
    RejoinTest(App& app, RoomHelper& kit);

    void begin();
};

} // namespace marvolt::snakes
