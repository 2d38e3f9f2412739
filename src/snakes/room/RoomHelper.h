// The room kit of a scene: the room service's requests as one call each.
#pragma once

#include "snakes/room/RoomSteps.h"

namespace marvolt::snakes {

class RoomHelper : public SnakesBehaviour {
public:
    explicit RoomHelper(App& app);
    ~RoomHelper() override;

    /// The first kit of the present scene, or null.
    static RoomHelper* Instance(App& app) { return app.service<RoomSession>().kit; }

    void ConnectedToServer(const Step& before, Step success, const TextStep& failure) {
        connect_.Execute(before, std::move(success), failure);
    }
    void CreateRoom(const Step& before, TextStep success, TextStep failure, const QString& name = {}) {
        create_.Execute(before, std::move(success), std::move(failure), name);
    }
    void JoinRoom(const QString& name, const Step& before, Step success, TextStep failure) {
        join_.Execute(name, before, std::move(success), std::move(failure));
    }
    void JoinRandomRoom(const Step& before, snakes::JoinRandomRoom::Success success, TextStep failure) {
        joinRandom_.Execute(before, std::move(success), std::move(failure));
    }
    /// Leaving cannot fail. False when there is no room to leave.
    bool LeaveRoom(const Step& before, Step success, const TextStep& failure = {});

    /// Goes on with `next` once the client is out of the room, even if that is by losing the connection.
    void leaveThen(const Step& next);

private:
    RoomSession& session_ = app_.service<RoomSession>();
    ConnectServer connect_{app_};
    snakes::CreateRoom create_{app_, connect_};
    snakes::JoinRoom join_{app_, connect_};
    snakes::LeaveRoom leave_{app_};
    snakes::JoinRandomRoom joinRandom_{app_, connect_, create_};
    Subscription lossWhileLeaving_;
};

/// Carried by a networked object: its owner thereby says that its scene has loaded.
struct RoomPlayer {
    static void SetLoadingDone(RoomService& rooms) {
        rooms.setPlayerProperties({{PlayerKey::isLoaded, true}});
    }
};

/// The app never closes its connection to the room service, so this has nothing to do.
struct DisconnectServer {};

} // namespace marvolt::snakes
