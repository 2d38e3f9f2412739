#include "sim/Referee.h"

#include <algorithm>

namespace marvolt::sim::referee {
namespace {

constexpr int trackCells = 52;
/// Counted from seat 0's start cell.
constexpr std::array<int, seats> startCells{0, 13, 26, 39};
constexpr std::array<int, 8> safeCells{0, 8, 13, 21, 26, 34, 39, 47};

std::optional<int> sharedCell(int seat, int place) {
    if (place < 0 || place > lastShared) return std::nullopt;
    return (startCells.at(seat) + place) % trackCells;
}

} // namespace

std::optional<int> landing(int from, int die) {
    if (die < 1 || die > 6) return std::nullopt;
    if (from == yard) return die == 1 || die == 6 ? std::optional(0) : std::nullopt;
    if (from < 0 || from + die > home) return std::nullopt;
    return from + die;
}

bool sameCell(int seat, int place, int otherSeat, int otherPlace) {
    const auto cell = sharedCell(seat, place);
    return cell && cell == sharedCell(otherSeat, otherPlace);
}

bool isSafe(int seat, int place) {
    const auto cell = sharedCell(seat, place);
    return !cell || std::ranges::count(safeCells, *cell) > 0;
}

std::optional<Token> victim(const Board& board, int mover, int place,
                            const std::function<bool(int)>& inPlay) {
    if (isSafe(mover, place)) return std::nullopt;
    for (int seat = seats - 1; seat >= 0; --seat) {
        if (seat == mover || !inPlay(seat)) continue;
        std::vector<int> there;
        for (int number = 0; number < std::ssize(board[seat]); ++number) {
            if (sameCell(mover, place, seat, board[seat][number])) there.push_back(number);
        }
        if (there.size() == 1) return Token{seat, there.front()};
    }
    return std::nullopt;
}

int nextSeat(int seat, const std::function<bool(int)>& inPlay) {
    for (int step = 1; step <= seats; ++step) {
        if (inPlay((seat + step) % seats)) return (seat + step) % seats;
    }
    return seat;
}

AfterRoll afterRoll(int sixesInARow, bool anyMove) {
    constexpr int sixesThatForfeit = 3;
    if (sixesInARow >= sixesThatForfeit) return AfterRoll::Forfeit;
    if (sixesInARow > 0) return AfterRoll::RollAgain;
    return anyMove ? AfterRoll::Move : AfterRoll::Pass;
}

bool anyMove(const std::vector<int>& tokens, const std::vector<int>& dice) {
    return std::ranges::any_of(tokens, [&](int token) {
        return std::ranges::any_of(dice, [&](int die) { return landing(token, die).has_value(); });
    });
}

std::optional<std::vector<int>> finalOrder(bool fourSeats, const std::vector<int>& finished,
                                           const std::function<bool(int)>& out) {
    const std::vector<int> playing = fourSeats ? std::vector{0, 1, 2, 3} : std::vector{0, 2};
    const auto ranked = [&](int seat) { return std::ranges::count(finished, seat) > 0; };
    const auto isOut = [&](int seat) { return !ranked(seat) && out(seat); };
    const int rivals = static_cast<int>(playing.size()) - 1;
    const auto outCount = static_cast<int>(std::ranges::count_if(playing, isOut));
    const auto finishedCount = static_cast<int>(finished.size());

    std::vector<int> order = finished;
    if (finishedCount == rivals || (fourSeats && finishedCount == 1 && outCount == 2)) return order;
    const auto left = [&](int seat) { return !ranked(seat) && !isOut(seat); };
    if (outCount == rivals || std::ranges::none_of(playing, left)) {
        std::ranges::copy_if(playing, std::back_inserter(order), left);
        return order;
    }
    return std::nullopt;
}

} // namespace marvolt::sim::referee
