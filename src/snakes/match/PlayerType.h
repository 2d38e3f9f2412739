// The two sides of a match, and how the numbers that the other client sends are read.
#pragma once

#include "wire/Json.h"

namespace marvolt::snakes {

/// `Player1` is the room's master when the match begins, and moves first.
enum class PlayerType { Player1 = 0, Player2 = 1 };

inline constexpr int fullLives = 3;

inline PlayerType otherSide(PlayerType side) {
    return side == PlayerType::Player1 ? PlayerType::Player2 : PlayerType::Player1;
}

inline Json toJson(PlayerType side) {
    return static_cast<int>(side);
}

/// Nothing for a value of another type, or out of range.
inline std::optional<int> integerWithin(const Json& value, int lowest, int highest) {
    if (!value.isNumber()) return std::nullopt;
    return tryRead(value, [=](const Json& json) { return json.integer(lowest, highest); });
}

inline std::optional<PlayerType> readSide(const Json& value) {
    const auto side = integerWithin(value, 0, 1);
    return side ? std::optional(static_cast<PlayerType>(*side)) : std::nullopt;
}

} // namespace marvolt::snakes
