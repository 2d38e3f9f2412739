#include "snakes/room/RoomSession.h"

namespace marvolt::snakes {

RoomSession::RoomSession(App& app)
    : Owner(app.clock), client_(app.platform.clock, app.platform.network, QUrl(app.settings.roomsUrl)) {
    listen(client_.sceneRequested, [this, &app](const QString& name) {
        // The name comes from another player, who has no business opening anything else.
        if (name == SceneName::snakesMatch && app.scenes.activeName() != name)
            app.scenes.load(name);
        else
            client_.sceneLoaded();
    });
    listen(app.scenes.loaded, [this](int) {
        leaveIfUnattended();
        client_.sceneLoaded();
    });
    listen(client_.roomJoined, [this] { leaveIfUnattended(); });
}

// The app's flow may restart at any moment, as when its socket is lost. Nobody must be left waiting in a room
// for a player who is back in the lobby.
void RoomSession::leaveIfUnattended() {
    if (!kit) client_.leaveRoom(true);
}

} // namespace marvolt::snakes
