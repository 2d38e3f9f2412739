// What the lobby tells a Ludo table, and the scenes between which it is handed over.
#pragma once

#include <QString>

namespace marvolt {

enum class GAMEMODE { AIMODE = 0, LOCAL = 1, ONLINE = 2, PRIVATE = 3 };

struct HandOver {
    int NoOfPlayer = 2;
    int NoOfToken = 0;
    /// The entry fee.
    int BatAmount = 0;
    GAMEMODE GameMode = GAMEMODE::AIMODE;
    /// 0 blue, 1 red, 2 green, 3 yellow.
    int LocalColor = 0;
    QString RoomCode;

    bool ISQuickJoin = false;
    int QuickJoinPlayer = 0;
    int QuickJoinAmount = 0;
    /// Tokens a seat, for a public join of either table.
    int QuickTokens = 0;

    bool ISRandomJoin = false;
    int RandomJoinPlayer = 0;
    int RandomJoinAmount = 0;

    /// Rejoin the running table. It goes before both join flags.
    bool AlreadyJoined = false;
};

namespace SceneNumber {
inline constexpr int boot = 0;
inline constexpr int lobby = 1;
inline constexpr int offlineTable = 2;
inline constexpr int fourTokenTable = 3;
inline constexpr int twoTokenTable = 4;
} // namespace SceneNumber

namespace SceneName {
inline constexpr auto snakesLobby = "SnakeAndLaderUI";
inline constexpr auto snakesMatch = "Gameplay_SnD";
inline constexpr auto snakesRestart = "Restart";
} // namespace SceneName

} // namespace marvolt
