#include "snakes/entry/SnakeAndLadderUI.h"

#include "lobby/TitleScreen.h"
#include "snakes/room/RoomSession.h"

namespace marvolt::snakes {

SnakeAndLadderUI::SnakeAndLadderUI(TitleScreen& lobby) : Behaviour(lobby.app.clock), app_(lobby.app) {
    listen(lobby.configurationRead, [this](const AppConfiguration& configuration) {
        IsSNLButtonAvailable(configuration.snakesAvailable, configuration.snakesNote);
    });
    listen(lobby.socketLost, [this] { app_.service<RoomSession>().rooms().leaveRoom(true); });
}

void SnakeAndLadderUI::IsSNLButtonAvailable(bool available, const QString& note) {
    IsAvailable = available;
    Message = note;
}

void SnakeAndLadderUI::OnClickSNL() {
    app_.sound.PlayTapSound();
    if (!IsAvailable) return app_.warning.Show("Snake & Ladder", Message);
    app_.hud.ShowHud("Loading...");
    app_.scenes.load(SceneName::snakesLobby);
}

} // namespace marvolt::snakes
