/*
 * Keeps the latest availability and note from the configuration, and lets a tap either open the
 * game or show that note.
 */
#include "snakes/entry/SnakeAndLadderUI.h"

#include "lobby/TitleScreen.h"
#include "snakes/room/RoomSession.h"

namespace marvolt::snakes {

SnakeAndLadderUI::SnakeAndLadderUI(TitleScreen& lobby)
    : Behaviour(lobby.app.clock), lobby_(lobby), app_(lobby.app) {
    listen(lobby.configurationRead, [this](const AppConfiguration& configuration) {
        IsSNLButtonAvailable(configuration.snakesAvailable, configuration.snakesNote);
    });
    // The room belongs to a separate service, so losing the lobby's socket has to give it up
    // explicitly.
    listen(lobby.socketLost, [this] { app_.service<RoomSession>().rooms().leaveRoom(true); });
}

void SnakeAndLadderUI::IsSNLButtonAvailable(bool available, const QString& note) {
    IsAvailable = available;
    Message = note;
}

void SnakeAndLadderUI::OnClickSNL() {
    // Under maintenance it does nothing, not even the tap.
    if (lobby_.configuration.IsUndermaintenance) return;
    // The flag starts out false, so the game stays closed until a configuration has been read.
    if (!IsAvailable) {
        app_.sound.PlayTapSound();
        return app_.warning.Show("Snake & Ladder", Message);
    }
    lobby_.AAAA_LoadSnakeAndLader();
}

} // namespace marvolt::snakes
