/*
 * Carries the player from the menu into a room, by a random search or by a room code. The room
 * helper reports back through callbacks, which update the screen and the match record. Both
 * players introduce themselves once they share a room, and the match scene is loaded by the one
 * who was there first. Listeners outlive a screen's time on show, so they check that it is visible
 * before they act.
 */
#include "snakes/entry/MenuScreens.h"

#include "shell/rest/WebRepository.h"

namespace marvolt::snakes {

void MenuScreen::giveWayTo(ScreenType type) {
    uiScreen.ShowUIScreen(type);
    uiScreen.hide();
}

PlayOnlineUI::PlayOnlineUI(App& app, RoomHelper& kit)
    : MenuScreen(app, kit, ScreenType::PlayOnline, "PlayOnlineUI") {
    listen(rooms_.playerEntered, [this](const RoomMember&) {
        if (!uiScreen.visible()) return;
        // The introduction has to go out before the scene changes. The player who joins sends its
        // own from SearchOnlinePlayer().
        introduceMyself();
        OnStartGame();
    });
}

void PlayOnlineUI::OnSetActive(bool active) {
    if (active) SearchOnlinePlayer();
    uiScreen.setVisible(active);
}

void PlayOnlineUI::SearchOnlinePlayer() {
    kit_.JoinRandomRoom([this] { app_.log.write("Searching for a player"); },
                        [this](bool joinedExisting) {
                            // In a room of one's own there is nobody to greet yet; the
                            // playerEntered listener does it later.
                            if (joinedExisting) introduceMyself();
                        },
                        [this](const QString& message) { app_.log.write(message); });
}

void MainUI::OnClickBtnLudo() {
    record_.gameType = SnL::GameType::Carrom;
    uiScreen.ChangeUIScreen(ScreenType::CreateJoinRoom);
}

Routine MainUI::RequestGame() {
    const auto reply = co_await WebRepository::orNothing(
        WebRepository::RequestGame(app_, app_.defaults.AUTH_KEY.get(), "10"));
    // No reply ends the request quietly and leaves the menu as it is; a refusal shows the server's
    // message.
    if (!reply) co_return;
    if (!reply->IsSuccess()) co_return app_.dialog.Show(reply->message);
    record_.gameType = SnL::GameType::SnD;
    uiScreen.ChangeUIScreen(ScreenType::PlayOnline);
    // Changing the screen does not start the search here, so it is asked for explicitly.
    playOnline_.OnSetActive(true);
}

CreateRoomUI::CreateRoomUI(App& app, RoomHelper& kit, Event<>& playerJoinedRoom)
    : MenuScreen(app, kit, ScreenType::CreateRoom, "CreateRoomUI") {
    reset();
    // Runs on showing and on hiding alike, so a code from an earlier visit is not seen again.
    connect(&uiScreen, &Node::visibleChanged, this, &CreateRoomUI::reset);
    listen(playerJoinedRoom, [this] {
        if (!uiScreen.visible()) return;
        startButton.show();
        introduceMyself();
    });
}

void CreateRoomUI::reset() {
    createButton.show();
    startButton.hide();
    // Clears only the label. The roomCode field stays, since OnClickBtnHome() tells by it whether
    // there is a room to leave.
    roomCodeText.clear();
}

void CreateRoomUI::OnClickBtnCreateRoom() {
    kit_.CreateRoom([this] { app_.loader.Show("Creating Room..."); },
                    [this](const QString& name) {
                        record_.RoomCode = roomCode = name;
                        app_.loader.Hide();
                        roomCodeText.setText(name);
                        createButton.hide();
                    },
                    [this](const QString& message) {
                        app_.loader.Hide();
                        app_.dialog.Show(message);
                    });
}

void CreateRoomUI::OnClickBtnHome() {
    if (roomCode.isEmpty()) return giveWayTo(ScreenType::Home);
    kit_.leaveThen([this] {
        // Emptying the code as it is tested means that a second callback, as after a double tap,
        // does not switch screens again.
        if (!std::exchange(roomCode, {}).isEmpty()) giveWayTo(ScreenType::Home);
    });
}

void JoinRoomUI::OnClickBtnJoinRoom() {
    const QString name = roomCodeInput.text();
    if (name.isEmpty()) return app_.dialog.Show("Please enter room code");
    kit_.JoinRoom(
        name, [this] { app_.loader.Show("Joining Room..."); },
        [this, name] {
            if (!uiScreen.visible()) return; // The kit tells of every later room as well.
            record_.RoomCode = name;
            // The loader stays up after joining, because the player who created the room starts
            // the game.
            app_.loader.Show("Waiting for opponent to start game");
            introduceMyself();
        },
        [this](const QString& message) {
            app_.loader.Hide();
            app_.dialog.Show(message + " Please enter valid room code.");
        });
}

} // namespace marvolt::snakes
