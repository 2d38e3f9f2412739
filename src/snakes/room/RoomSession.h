// The app's one connection to the room service, and what ties it to the scenes.
#pragma once

#include "platform/RoomClient.h"
#include "shell/App.h"

namespace marvolt::snakes {

class RoomHelper;

class RoomSession : public Owner {
public:
    explicit RoomSession(App& app);

    RoomService& rooms() { return client_; }

    /// The kit of the present scene, if it has one.
    RoomHelper* kit = nullptr;

private:
    void leaveIfUnattended();

    RoomClient client_;
};

} // namespace marvolt::snakes
