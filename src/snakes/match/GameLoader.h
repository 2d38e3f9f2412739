// Tells the server that the match has started, and every few seconds that it is still running.
#pragma once

#include "snakes/SnakesBehaviour.h"

namespace marvolt::snakes {

class MatchScene;

class GameLoader : public SnakesBehaviour {
public:
    explicit GameLoader(MatchScene& match);

    /// Waits for the record's room code and pot to be in the room, and then begins the reports.
    void GetRoomCodeFromRoomPropertiesAsync() { start(load()); }
    bool IsAllPlayersLoaded() const;

    Seconds gameTimeUpdateInterval = 5;

private:
    Routine load();
    Routine StartGame();
    Routine GameInterval();

    MatchScene& match_;
};

} // namespace marvolt::snakes
