/*
 * Answers single questions of the rules from its arguments alone, keeping nothing between calls
 * but a table of track squares built once. Places count along each seat's own path, so tokens of
 * two seats are compared only after sharedCell() has turned their places into the common cells 0
 * to 51. The later part ranks and pays an online game, and reads a drawn position back into a
 * place on the path.
 */
#include "sim/Referee.h"

#include <algorithm>
#include <cmath>

namespace marvolt::sim::referee {
namespace {

constexpr int trackCells = 52;
/// Counted from seat 0's start cell.
constexpr std::array<int, seats> startCells{0, 13, 26, 39};
constexpr std::array<int, 8> safeCells{0, 8, 13, 21, 26, 34, 39, 47};

// Seat 3 at place 20 stands on (39 + 20) % 52 = 7. The yard, the home column and home have no
// shared cell.
std::optional<int> sharedCell(int seat, int place) {
    if (place < 0 || place > lastShared) return std::nullopt;
    return (startCells.at(seat) + place) % trackCells;
}

} // namespace

// From place 52 a 4 reaches 56, which is home; a 5 would overshoot and gives nothing, as does any
// die for a token already home.
std::optional<int> landing(int from, int die) {
    if (die < 1 || die > 6) return std::nullopt;
    if (from == yard) return die == 1 || die == 6 ? std::optional(0) : std::nullopt;
    if (from < 0 || from + die > home) return std::nullopt;
    return from + die;
}

bool sameCell(int seat, int place, int otherSeat, int otherPlace) {
    const auto cell = sharedCell(seat, place);
    // Two places off the track both come back empty and would compare equal, so the cell must
    // exist first.
    return cell && cell == sharedCell(otherSeat, otherPlace);
}

bool isSafe(int seat, int place) {
    const auto cell = sharedCell(seat, place);
    return !cell || std::ranges::count(safeCells, *cell) > 0;
}

std::optional<Token> victim(const Board& board, int mover, int place,
                            const std::function<bool(int)>& inPlay) {
    if (isSafe(mover, place)) return std::nullopt;
    // A seat with two or more tokens there is passed over and the search goes on downward: if seat
    // 3 has a pair on the cell and seat 1 a single token, seat 1 loses it.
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
    // Sixes are settled first, so a first or second six asks for another roll even when no token
    // could move.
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
    // A seat that finished and then left keeps its rank and does not count as out.
    const auto isOut = [&](int seat) { return !ranked(seat) && out(seat); };
    const int rivals = static_cast<int>(playing.size()) - 1;
    const auto outCount = static_cast<int>(std::ranges::count_if(playing, isOut));
    const auto finishedCount = static_cast<int>(finished.size());

    std::vector<int> order = finished;
    // When all but one have finished, the last is not added: 2, 0, 3 is returned as it is, without
    // seat 1.
    if (finishedCount == rivals || (fourSeats && finishedCount == 1 && outCount == 2)) return order;
    const auto left = [&](int seat) { return !ranked(seat) && !isOut(seat); };
    if (outCount == rivals || std::ranges::none_of(playing, left)) {
        std::ranges::copy_if(playing, std::back_inserter(order), left);
        return order;
    }
    return std::nullopt;
}

} // namespace marvolt::sim::referee

namespace marvolt::sim::referee {
namespace {

/// A cell of the board, counted from its middle one, with y upward.
struct Square {
    int x = 0;
    int y = 0;

    bool operator==(const Square&) const = default;
};

/// A quarter turn clockwise about the middle of the board.
Square turned(Square square) {
    return {square.y, -square.x};
}

/// The track as the seat at the bottom left walks it, from its start cell: the steps of one quarter, each
/// quarter turned from the one before.
std::array<Square, trackCells> trackSquares() {
    constexpr Square up{0, 1};
    constexpr Square left{-1, 0};
    constexpr Square right{1, 0};
    constexpr Square upLeft{-1, 1};
    // These thirteen steps lead from (-1, -6) by way of (-2, -1) and (-7, -1) to (-6, 1), which is
    // the start square turned once, so four quarters close the lap.
    constexpr std::array quarterSteps{up, up, up, up, upLeft, left, left, left, left, left, up, up, right};
    std::array<Square, trackCells> squares{};
    Square at{-1, -6};
    for (int cell = 0; cell < trackCells; ++cell) {
        squares.at(cell) = at;
        Square step = quarterSteps.at(cell % quarterSteps.size());
        for (int quarter = 0; quarter < cell / static_cast<int>(quarterSteps.size()); ++quarter)
            step = turned(step);
        at = {at.x + step.x, at.y + step.y};
    }
    return squares;
}

} // namespace

std::optional<std::vector<int>> onlineRanking(const std::vector<int>& seated,
                                              const std::vector<int>& finished,
                                              const std::function<bool(int)>& out) {
    std::vector<int> playing;
    std::ranges::copy_if(seated, std::back_inserter(playing),
                         [&](int seat) { return std::ranges::count(finished, seat) == 0 && !out(seat); });
    // With nobody left and nobody finished the ranking is empty, which still says that the game is
    // over, unlike nullopt.
    if (playing.size() > 1) return std::nullopt;
    std::vector<int> order = finished;
    order.insert(order.end(), playing.begin(), playing.end());
    return order;
}

std::map<int, long long> prizeSplit(int tableSize, long long fee, const std::vector<int>& ranking) {
    constexpr std::array percentOfPlace{0, 30, 20};
    const long long pot = fee * tableSize;
    std::map<int, long long> shares;
    long long rest = pot;
    // A pot of 12 gives 12 * 30 / 100 = 3 to the second and 2 to the third, and leaves 7 for the
    // first. The share of a place that nobody took stays with the first.
    for (int place = 1; tableSize == seats && place < std::ssize(ranking) && place < 3; ++place) {
        shares[ranking[place]] = pot * percentOfPlace.at(place) / 100;
        rest -= shares[ranking[place]];
    }
    if (!ranking.empty()) shares[ranking.front()] = rest;
    return shares;
}

std::optional<int> drawnPlace(int place, double x, double y) {
    constexpr double cellSide = 72;
    // A token stands on its cell with its foot a little below where it is drawn.
    constexpr double footBelow = 8;
    Square square{static_cast<int>(std::lround(x / cellSide)),
                  static_cast<int>(std::lround((y - footBelow) / cellSide))};
    // Seen from the seat's own corner.
    for (int quarter = 0; quarter < (seats - place) % seats; ++quarter) square = turned(square);

    if (square.x <= -2 && square.y <= -2 && square.x >= -7 && square.y >= -7) return yard;
    static const std::array<Square, trackCells> track = trackSquares();
    const auto onTrack = std::ranges::find(track, square);
    // Entry 51, at (-1, -7), is the one track square that the seat does not walk on: from place
    // 50, at (0, -7), it turns up into the home column.
    if (onTrack != track.end() && onTrack - track.begin() <= lastShared) return onTrack - track.begin();
    // Rows -6 to -1 give 50 + 7 - 6 = 51 up to 56, so the innermost square of the column is
    // already home.
    if (square.x == 0 && square.y >= -6 && square.y <= -1) return lastShared + 7 + square.y;
    // A token that has come home may hop into the middle.
    if (square == Square{0, 0}) return home;
    return std::nullopt;
}

} // namespace marvolt::sim::referee
