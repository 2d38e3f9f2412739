/*
 * Follows a match from the room's properties to the server. Once the room holds the code and the
 * pot, they are copied into the record, the start is reported, and a repeating report begins whose
 * reply can end the match on this client. Apart from that, the master watches the players' loaded
 * flags and writes the start of the game into the room.
 */
#include "snakes/match/GameLoader.h"

#include "shell/rest/WebRepository.h"
#include "snakes/match/MatchScene.h"

namespace marvolt::snakes {

GameLoader::GameLoader(MatchScene& match) : SnakesBehaviour(match.app), match_(match) {
    listen(rooms_.playerPropertiesChanged, [this](const RoomMember&, const Json&) {
        // Only the master writes the flag, so the two clients do not both announce the start.
        if (rooms_.isMaster() && IsAllPlayersLoaded()) rooms_.setRoomProperties({{RoomKey::startGame, true}});
    });
}

bool GameLoader::IsAllPlayersLoaded() const {
    // An empty member list counts as loaded, since none_of holds for an empty range.
    return std::ranges::none_of(rooms_.room().members, [](const RoomMember& member) {
        return member.properties[PlayerKey::isLoaded] == false;
    });
}

Routine GameLoader::load() {
    const auto property = [this](const char* key) { return rooms_.room().properties[key].textOr(); };
    while (property(RoomKey::roomCode).isEmpty() && property(RoomKey::totalGameAmount).isEmpty())
        co_await next(rooms_.roomPropertiesChanged);
    if (property(RoomKey::roomCode).isEmpty() || property(RoomKey::totalGameAmount).isEmpty()) co_return;

    record_.RoomCode = property(RoomKey::roomCode);
    record_.TotalAmount = property(RoomKey::totalGameAmount).toInt();
    start(StartGame());
    // The start report runs on its own; this second gives it a lead over the first time report but
    // does not wait for its reply.
    co_await seconds(1);
    while (true) {
        // Started and not awaited, so a slow reply does not delay the next report.
        start(GameInterval());
        co_await seconds(gameTimeUpdateInterval);
    }
}

Routine GameLoader::StartGame() {
    co_await WebRepository::orNothing(
        WebRepository::StartGame(app_, AccountRepository::GetToken(app_), record_.RoomCode));
}

Routine GameLoader::GameInterval() {
    constexpr int matchOver = 3;
    const auto reply = co_await WebRepository::orNothing(
        WebRepository::UpdateGameTime(app_, AccountRepository::GetToken(app_), record_.RoomCode));
    // A failed request or any status other than 3 leaves the match running, and the next report
    // tries again.
    if (!reply || reply->status != matchOver) co_return;
    if (!reply->message.isEmpty()) app_.toast.showToastOnUiThread(reply->message);
    match_.quitting.OnQuitGame();
}

} // namespace marvolt::snakes
