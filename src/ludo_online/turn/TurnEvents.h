// What each of the game server's events does at the table. The events may come in bursts, with no time for an
// animation between them, and a handler ends at the first key that it cannot read.
#pragma once

#include "ludo_online/protocol/OnlinePlayClasses.h"

namespace marvolt {

class OnlineTable;

class TurnEvents {
public:
    explicit TurnEvents(OnlineTable& table) : table_(table) {}

    // These have passed the room test.

    void OnplayerJoin(const Json& message);
    void OnplayerLeft(const Json& message);
    void OnstartGame(const Json& message);
    void NewOnMakeDiceRoll(const Json& message);
    void NewOnDiceRolled(const Json& message);
    void NewOnMakeMove(const Json& message);
    void NewOnMoveMade(const Json& message);
    void Ontoken_killed(const Json& message);
    void Oncomplete_turn(const Json& message);
    void Onlife_deduct(const Json& message);
    void Onend_game(const Json& message);

    /// A token list need not name a room.
    void OnTokenListReceived(const Json& message);

    OnlinePlayClasses::KillElements kills;
    OnlinePlayClasses::GameRanks gameRanks;
    /// The latest events, for a developer. No view shows it.
    QString LogInfo;

private:
    void log(const QString& handler, const Json& message);
    void toast(const QString& text);
    void vibrate();

    OnlineTable& table_;
};

} // namespace marvolt
