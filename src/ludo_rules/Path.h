// A token's way from the yard to home, and where the ways of the four seats meet.
//
// A position is an index into the seat's own path: -1 is the yard, 0 the start cell, 1 to 50 the shared
// track, 51 to 55 the home column and 56 home.
#pragma once

#include <optional>

namespace marvolt::rules {

inline constexpr int seatCount = 4;
inline constexpr int trackLength = 52;
inline constexpr int yard = -1;
inline constexpr int lastTrackIndex = 50;
inline constexpr int home = 56;

/// Where the die takes the token. Only a 1 or a 6 leaves the yard, and home needs the exact count.
std::optional<int> destination(int index, int die);

/// The cell of the shared track, counted from seat 0's start cell; nothing in the yard or the home column.
std::optional<int> trackCell(int seat, int index);

/// The start cells, the stars and everything off the shared track.
bool isSafe(int index);

} // namespace marvolt::rules
