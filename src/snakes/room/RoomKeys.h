// The names of the properties that the two clients of a match exchange.
#pragma once

#include <QString>

namespace marvolt::snakes::RoomKey {

// Pairing.
inline constexpr auto amount = "amount";
// PlayerJoinedCallback waits for this key and starts the match record when its id is not the
// player's own. PlayerKey::opponentId has the same text but is set on a player, not on the room.
inline constexpr auto opponentId = "opponent_id";
inline constexpr auto profilePic = "profile_pic";
inline constexpr auto roomCode = "roomCode_New";
inline constexpr auto totalGameAmount = "totalGameAmount";
// One key for each user, so two players' entries can stand side by side: user "42" gives
// "game_id_42".
inline QString gameIdOf(const QString& userId) {
    return "game_id_" + userId;
}

// The match.
inline constexpr auto changeTurn = "change_turn";
inline constexpr auto gameLost = "game_lost";
inline constexpr auto stopTimer = "stop_timer";
inline constexpr auto diceNumber = "dice_number";
inline constexpr auto rollDice = "roll_dice";
// Same text as RematchUI::codeKey, which names a stored preference and not a room property.
inline constexpr auto rematchRoomCode = "rematch_room_code";
inline constexpr auto playerType = "player_type";
inline constexpr auto restartTimer = "restart_timer";
inline constexpr auto sndIndex = "snd_index";
inline constexpr auto snlStopIndex = "snl_stop_index";
inline constexpr auto cell = "cell";
// Not the same property as playerType, whose text lacks the "m_".
inline constexpr auto cellPlayerType = "m_player_type";
inline constexpr auto focus = "opp_Focus";
inline constexpr auto quitGame = "quit_game";
inline constexpr auto turnStart = "turn_start_time";
inline constexpr auto startGame = "start_game";
// Keyed by user as well: user "42" gives "live_42".
inline QString livesOf(const QString& userId) {
    return "live_" + userId;
}

} // namespace marvolt::snakes::RoomKey

namespace marvolt::snakes::PlayerKey {

// The trailing underscore sets it apart from the room's "profile_pic".
inline constexpr auto profilePic = "profile_pic_";
/// The player's own user id, named for whoever reads it.
inline constexpr auto opponentId = "opponent_id";
inline constexpr auto liveUpdate = "live_update";
inline constexpr auto isLoaded = "is_loaded";

} // namespace marvolt::snakes::PlayerKey
