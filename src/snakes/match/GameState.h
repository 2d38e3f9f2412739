// Two numbers of a match that are kept in the preferences.
#pragma once

#include "shell/App.h"

namespace marvolt::snakes {

class GameState {
public:
    // Reads the stored values at once, so the getters are right from the start.
    explicit GameState(App& app) : prefs_(app.prefs) { Restore(); }

    // Replaces the cached pair with what is stored, or with -1 and 0 when nothing is. The
    // opponent's index and the position are not stored and stay as they are.
    void Restore() {
        myIndex = prefs_.getInt(indexKey, -1);
        myLives = prefs_.getInt(livesKey, 0);
    }

    int MyIndex() const { return myIndex; }
    int MyLives() const { return myLives; }
    // The inner assignment updates the cache and passes the same value on to the preferences, so
    // the two cannot differ.
    void setMyIndex(int index) { prefs_.setInt(indexKey, myIndex = index); }
    void setMyLives(int lives) { prefs_.setInt(livesKey, myLives = lives); }

    int opponentIndex = 0;
    QPointF position;

private:
    static constexpr auto indexKey = "my_index";
    static constexpr auto livesKey = "my_lives";

    Preferences& prefs_;
    int myIndex = -1;
    int myLives = 0;
};

} // namespace marvolt::snakes
