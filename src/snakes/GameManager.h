// The record of a Snakes and Ladders match. It outlives scenes, and each match overwrites the one before.
#pragma once

#include "shell/App.h"

namespace marvolt::snakes::SnL {

enum class GameType { Carrom = 0, SnD = 1 };

/// It is also the owner of the few requests that must go on when their scene has ended.
struct GameManager : Owner {
    explicit GameManager(App& app) : Owner(app.clock) { app.platform.device.keepScreenAwake(); }

    bool IsPracticeMode = false;
    GameType gameType = GameType::SnD;
    /// The code of the server's record, not the name of the room.
    QString RoomCode;
    QString OpponentName;
    QString OpponentID;
    QString OpponentProfilePic;
    /// The pot.
    int TotalAmount = 0;
    /// The entry fee.
    int batAmount = 0;
};

} // namespace marvolt::snakes::SnL
