// Getting to a seat and away from it: joining, registering at every connection, rejoining and leaving.
#pragma once

#include "engine/Owner.h"
#include "wire/Json.h"

namespace marvolt {

class OnlineTable;

class TableSession {
public:
    explicit TableSession(OnlineTable& table) : table_(table) {}

    /// Joins or rejoins, as the lobby asked.
    Routine startUp();

    void JoinTable();
    void JoinPublicTabel();

    /// Seats the player anew and restores the turn.
    void OnSceneReloadJoinPreviousGame();
    /// Leaves the seating as it is, and restores the turn with its die.
    void BackgroundJoinPreviousGame();
    /// Seats the player anew, and restores only the countdown.
    void JoinPreviousGame();

    /// Tells the server who is on this connection, and rejoins the table that it still holds for the player.
    void Join();
    void connect() { Join(); }
    void disconnect();

    void leave();
    void returnToLobby();

    void knock_knock();

private:
    using AnswerHandler = void (TableSession::*)(const Json&);

    void ask(Pending<Json> request, AnswerHandler handler);
    Routine awaitAnswer(Pending<Json> request, AnswerHandler handler);

    void join(Pending<Json> request);
    Routine JoinTimeOut();
    void fail(const QString& message);

    void onJoined(const Json& answer);
    void onRegistered(const Json& answer);
    void onSceneReloadRejoined(const Json& answer);
    void onBackgroundRejoined(const Json& answer);
    void onPlainRejoined(const Json& answer);
    void onKnockAnswered(const Json& answer);

    void accept(const Json& answer);
    void takeSeat();
    /// True when the game runs; otherwise the player is back in the waiting room.
    bool rejoin(const Json& answer, bool seatAnew);
    void restoreTurn(const Json& answer);
    void restoreDieFace();

    OnlineTable& table_;
    RoutineHandle joinTimeOut_;
};

} // namespace marvolt
