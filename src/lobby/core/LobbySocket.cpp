/*
 * Keeps the lobby registered with the game server. A connection or a delayed call sends "join"; an
 * accepted reply sets the clock and then either takes the player back to a table or asks for the
 * number of players online. ISRegistred holds back a second "join" until a disconnect or a new
 * session clears it. Between the server's answers the clock is advanced here, second by second.
 */
#include "lobby/core/LobbySocket.h"

#include "lobby/TitleScreen.h"
#include "shell/util/ExtensionMethods_Ludo.h"

namespace marvolt {
namespace {

constexpr Seconds registrationDelay = 2;
constexpr Seconds rejoinDelay = 2;

} // namespace

LobbySocket::LobbySocket(TitleScreen& lobby) : LobbyConcern(lobby) {
    keep(app_.socket.on("connect", [this](const Json&) { RegisterSocket(); }));
    keep(app_.socket.on("disconnect", [this](const Json&) { onDisconnect(); }));
    keep(app_.socket.on("broadcast_count", [this](const Json& message) { Onbroadcast_count(message); }));
}

void LobbySocket::RegisterSocket() {
    if (!ISRegistred && !api_.token().isEmpty()) start(join());
}

void LobbySocket::CallInvoke() {
    after(registrationDelay, [this] { RegisterSocket(); });
}

void LobbySocket::registerNewSession() {
    // Cleared before the delayed call, because `RegisterSocket` does nothing while the flag is
    // set.
    ISRegistred = false;
    CallInvoke();
}

Routine LobbySocket::join() {
    const Json reply = co_await app_.socket.request("join", Json::object({{"token", api_.token()}}));
    if (!reply["status"].isNumber()) co_return; // A garbled answer is no refusal, and must cost no session.
    // A number other than 1, such as 0, is a refusal and ends the session.
    if (reply["status"] != 1) co_return lobby_.DeleteSession();

    setClock(reply);
    ISRegistred = true;
    // This path returns without `hideLoading`, since a table scene is about to be loaded.
    if (reply["joined"] == 1) co_return rejoinTable(reply["no_of_tokens"]);
    start(askOnlinePlayers());
    hideLoading();
}

void LobbySocket::rejoinTable(const Json& tokens) {
    app_.handOver.AlreadyJoined = true;
    // The count is copied into the callback, because the reply that it refers to is gone by the
    // time the delay has passed.
    after(rejoinDelay, [this, tokens] {
        if (tokens == 2) app_.scenes.load(SceneNumber::twoTokenTable);
        if (tokens == 4) app_.scenes.load(SceneNumber::fourTokenTable);
    });
}

Routine LobbySocket::askOnlinePlayers() {
    Onbroadcast_count(co_await app_.socket.request("get_online_players"));
}

void LobbySocket::Onbroadcast_count(const Json& message) {
    const auto count = tryRead(message["count"], [](const Json& member) { return member.integer(0); });
    // When no count can be read, the text keeps the last one.
    if (count) txtOnlinePlayerCount.setText(QString::number(*count));
}

void LobbySocket::onDisconnect() {
    ISRegistred = false;
    lobby_.socketLost.raise();
    app_.scenes.load(SceneNumber::boot);
}

void LobbySocket::Check_ServerTime() {
    start(askServerTime());
}

Routine LobbySocket::askServerTime() {
    setClock(co_await app_.socket.request("srever_time"));
}

void LobbySocket::setClock(const Json& reply) {
    const auto time = ExtensionMethods_Ludo::FromUnixTime(reply["server_time"].textOr());
    // An unreadable time leaves the present clock as it is, still ticking if it was.
    if (!time) return;
    serverdateTime = *time;
    // Goes through the one handle, because two loops side by side would move the clock two seconds
    // for each one that passes.
    restart(ticking_, ShowClock());
}

Routine LobbySocket::ShowClock() {
    while (true) {
        co_await seconds(1);
        serverdateTime = serverdateTime.addSecs(1);
    }
}

} // namespace marvolt
