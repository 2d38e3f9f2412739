/*
 * Brings the player into the room of the rematch. After the server has accepted the request for a
 * game, the client tries to join the room under the stored code and creates it when that fails. A
 * failed creation leads back to joining, until the attempts run out and the message is shown.
 */
#include "snakes/pairing/RematchUI.h"

#include "shell/rest/WebRepository.h"

namespace marvolt::snakes {

void RematchUI::begin() {
    app_.hud.HudHide();
    waiting_.showRematch();
    rooms_.setPlayerProperties({{PlayerKey::opponentId, app_.defaults.MYUSERID.get()}});
    listen(rooms_.disconnected, [this] { infoText.setText("The connection was lost."); });
    start(RequestGame());
}

Routine RematchUI::RequestGame() {
    const auto reply = co_await WebRepository::orNothing(
        WebRepository::RequestGame(app_, app_.defaults.AUTH_KEY.get(), QString::number(record_.batAmount)));
    if (reply && reply->IsSuccess()) co_return SearchOnlinePlayer();
    infoText.setText(reply && !reply->message.isEmpty() ? reply->message
                                                        : "The server could not be reached.");
}

void RematchUI::SearchOnlinePlayer() {
    const QString code = app_.prefs.getString(codeKey);
    kit_.JoinRoom(
        code, [this] { app_.log.write("Joining the rematch"); }, [this] { waiting_.onRoomJoined(true); },
        [this, code](const QString&) { createRoom(code); });
}

void RematchUI::createRoom(const QString& code) {
    // When both arrive at once, one of them fails to create the room, and then finds it there.
    const auto joinInstead = [this](const QString& message) {
        // Counted down before the test: from 3, the first two failed creations lead to a new join,
        // and the third shows its message.
        --attemptsLeft_ > 0 ? SearchOnlinePlayer() : infoText.setText(message);
    };
    // No success step is given, because the join step keeps its own: a roomJoined notice still
    // runs onRoomJoined.
    kit_.CreateRoom({}, {}, joinInstead, code);
}

} // namespace marvolt::snakes
