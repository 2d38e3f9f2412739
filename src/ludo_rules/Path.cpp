/*
 * Does the arithmetic of the path, turning a seat's own index into a move, a shared cell or a safe
 * spot.
 */
#include "ludo_rules/Path.h"

namespace marvolt::rules {
namespace {

constexpr int quarter = trackLength / seatCount;
constexpr int starAfterStart = 8;

bool isOnTrack(int index) {
    return index >= 0 && index <= lastTrackIndex;
}

} // namespace

std::optional<int> destination(int index, int die) {
    if (die < 1 || die > 6) return std::nullopt;
    if (index == yard) return die == 1 || die == 6 ? std::optional(0) : std::nullopt;
    return index + die <= home ? std::optional(index + die) : std::nullopt;
}

std::optional<int> trackCell(int seat, int index) {
    // Seat 3 at index 20 is on cell (39 + 20) % 52 = 7.
    return isOnTrack(index) ? std::optional((seat * quarter + index) % trackLength) : std::nullopt;
}

bool isSafe(int index) {
    return !isOnTrack(index) || index % quarter == 0 || index % quarter == starAfterStart;
}

} // namespace marvolt::rules
