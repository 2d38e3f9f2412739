/*
 * Turns the opponent's id, which arrives as a room property, into a match record on the server.
 * onRoomChanged filters the changes and restarts CreateGameRecord, which sends one request per
 * attempt through ask and waits for its answer on a shared event. The request is started on the
 * record instead of this object, so it can still fill in the room code and the total when this
 * object is gone.
 */
#include "snakes/pairing/PlayerJoinedCallback.h"

#include "shell/rest/WebRepository.h"

namespace marvolt::snakes {
namespace {

using Reply = std::optional<CreateGameRecordResponse>;

// Everything it needs comes by value or from the app, as it may outlive the object that started
// it. The shared event stays valid for the same reason.
Routine ask(App& app, QString opponentId, QString roomGuid, std::shared_ptr<Event<Reply>> answered) {
    SnL::GameManager& record = app.service<SnL::GameManager>();
    const Reply reply = co_await WebRepository::orNothing(
        WebRepository::CreateGameRecord(app, app.defaults.AUTH_KEY.get(), opponentId, roomGuid,
                                        QString::number(record.batAmount), "PUB", "2"));
    // A reply that comes after its pairing was given up belongs to no match, and must not name a later one.
    const RoomService& rooms = app.service<RoomSession>().rooms();
    const bool paired = rooms.inRoom() && rooms.room().name == roomGuid;
    if (reply && reply->IsSuccess() && paired) {
        record.RoomCode = reply->GetroomCode();
        record.TotalAmount = reply->GetTotalGameAmount();
    }
    // Raised for a missing or stale reply too, since the attempt loop waits for it and would not
    // go on otherwise.
    answered->raise(reply);
}

} // namespace

PlayerJoinedCallback::PlayerJoinedCallback(App& app) : SnakesBehaviour(app) {
    listen(rooms_.playerEntered, [this](const RoomMember&) { EventOnPlayerJoinedRoom.raise(); });
    listen(rooms_.roomPropertiesChanged, [this](const Json& change) { onRoomChanged(change); });
}

void PlayerJoinedCallback::onRoomChanged(const Json& change) {
    const QString id = change[RoomKey::opponentId].textOr();
    // A change without the key reads as empty, and the player's own id names no opponent.
    if (id.isEmpty() || id == app_.defaults.MYUSERID.get()) return;
    // The same id must not start the requests over while they run; once they have ended, it begins
    // a new round.
    if (id == _opponentID && creating_.running()) return;
    record_.OpponentID = _opponentID = id;
    if (const RoomMember* const opponent = rooms_.otherMember()) record_.OpponentName = opponent->nickname;
    restart(creating_, CreateGameRecord(id));
}

Routine PlayerJoinedCallback::CreateGameRecord(QString opponentId) {
    const QString roomGuid = rooms_.room().name;
    const auto answered = std::make_shared<Event<Reply>>();
    for (int attempt = 1; attempt <= mostAttempts; ++attempt) {
        // Five attempts have four pauses between them, so the waiting adds 8 seconds at most to
        // the requests themselves.
        if (attempt > 1) co_await seconds(pauseBetweenAttempts);
        // The master may open the match before this side has its answer, so the request outlives the scene.
        record_.start(ask(app_, opponentId, roomGuid, answered));
        const Reply reply = co_await next(*answered);
        if (reply && reply->IsSuccess())
            co_return gameRecordCreated.raise(true, record_.RoomCode, QString::number(record_.TotalAmount));
        // Repeating an unauthorized request would not help, so the loop ends early and reports the
        // failure.
        if (reply && reply->IsUnauthorized()) break;
    }
    gameRecordCreated.raise(false, {}, {});
}

} // namespace marvolt::snakes
