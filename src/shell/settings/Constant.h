// JSON keys and messages that several screens share.
#pragma once

namespace marvolt::Constant {

// The quoted text is what gets looked up, so it must match the JSON letter for letter; the
// constant's own name may differ, as `winWallet` does from "win_wallet".
inline constexpr auto data = "data";
inline constexpr auto weekly = "weekly";
inline constexpr auto monthly = "monthly";
inline constexpr auto daily = "daily";
inline constexpr auto name = "name";
inline constexpr auto username = "username";
inline constexpr auto games = "games";
inline constexpr auto message = "message";
inline constexpr auto status = "status";
inline constexpr auto leaderboard = "leaderboard";
inline constexpr auto somethingWentWrong = "Somthing went wrong!!!";
inline constexpr auto winWallet = "win_wallet";
inline constexpr auto token = "token";
// One space rather than an empty text, so an `isEmpty` test does not catch it.
inline constexpr auto otherUser = " ";
inline constexpr auto amount = "amount";
inline constexpr auto numberOfGames = "number_of_games";
inline constexpr auto bonus = "bonus";
inline constexpr auto note = "note";
inline constexpr auto date = "date";

} // namespace marvolt::Constant
