// Has the server create the match record, once the other member of the room has said who it is.
#pragma once

#include "snakes/SnakesBehaviour.h"

namespace marvolt::snakes {

class PlayerJoinedCallback : public SnakesBehaviour {
public:
    static constexpr int mostAttempts = 5;
    static constexpr Seconds pauseBetweenAttempts = 2;

    explicit PlayerJoinedCallback(App& app);

    Event<> EventOnPlayerJoinedRoom;
    /// Whether the record was made; if so, with its room code and its pot.
    Event<bool, QString, QString> gameRecordCreated;

private:
    void onRoomChanged(const Json& change);
    Routine CreateGameRecord(QString opponentId);

    QString _opponentID;
    RoutineHandle creating_;
};

} // namespace marvolt::snakes
