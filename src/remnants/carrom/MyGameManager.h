// Numbered turns kept in the room's properties, and the hooks that a game would hang on them.
#pragma once

#include "snakes/SnakesBehaviour.h"

namespace marvolt::remnants::carrom {

class TurnUtility : public snakes::SnakesBehaviour {
public:
    explicit TurnUtility(App& app) : SnakesBehaviour(app) {
        listen(rooms_.roomPropertiesChanged, [this](const Json& change) {
            if (change.has(turnKey)) turnBegan.raise(turn());
        });
    }

    /// 0 before the first.
    int turn() const {
        return tryRead(rooms_.room().properties[turnKey],
                       [](const Json& value) { return value.integer(0, INT_MAX - 1); })
            .value_or(0);
    }

    void BeginTurn() { rooms_.setRoomProperties({{turnKey, turn() + 1}}); }

    Event<int> turnBegan;

private:
    static constexpr auto turnKey = "turn_number";
};

/// None of its hooks does anything yet.
class MyGameManager : public Owner {
public:
    explicit MyGameManager(App& app) : Owner(app.clock), turns(app) {
        listen(turns.turnBegan, [this](int turn) { OnTurnBegins(turn); });
    }

    void MyTurn() { turns.BeginTurn(); }

    void OnTurnBegins(int /*turn*/) {}
    void OnTurnCompleted(int /*turn*/) {}
    void OnPlayerMove(const RoomMember& /*player*/, int /*turn*/, const Json& /*move*/) {}
    void OnPlayerFinished(const RoomMember& /*player*/, int /*turn*/, const Json& /*move*/) {}
    void OnTurnTimeEnds(int /*turn*/) {}

    TurnUtility turns;
};

} // namespace marvolt::remnants::carrom
