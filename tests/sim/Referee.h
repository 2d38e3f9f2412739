// The rules of Ludo as the simulator's judge knows them: a small table of its own, written from the rules and
// apart from the game's code, so that the two can disagree.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace marvolt::sim::referee {

/// A token's place on its own seat's path: the yard, 0 for the start cell, up to 50 on the shared track, the
/// home column after it and home at the end.
inline constexpr int yard = -1;
inline constexpr int lastShared = 50;
inline constexpr int home = 56;
inline constexpr int seats = 4;

/// Where the tokens stand, seat by seat.
using Board = std::array<std::vector<int>, seats>;

/// Where the die takes a token: a 1 or a 6 brings it out of the yard, and home takes the exact count.
std::optional<int> landing(int from, int die);

/// Whether the cell of the seat's path at that place is the same cell as the other seat's.
bool sameCell(int seat, int place, int otherSeat, int otherPlace);

/// The start cells and the stars of the shared track, and everything off it.
bool isSafe(int seat, int place);

struct Token {
    int seat = 0;
    int number = 0;

    bool operator==(const Token&) const = default;
};

/// Whom the mover captures by landing there: on a cell that is not safe, the token of the highest other seat
/// that has exactly one there. Only the seats that `inPlay` names stand on the board.
std::optional<Token> victim(const Board& board, int mover, int place, const std::function<bool(int)>& inPlay);

/// The seat that plays after this one, of those that `inPlay` names; the seat itself when it is the only one.
int nextSeat(int seat, const std::function<bool(int)>& inPlay);

/// What a roll leaves to the seat that made it, by the sixes rolled in a row so far in the turn, this roll's
/// among them, and whether any die held moves any of its tokens.
enum class AfterRoll {
    /// A six on the first or the second roll: the seat rolls once more before it moves.
    RollAgain,
    /// It moves with the dice that it holds.
    Move,
    /// Nothing moves: the turn passes, unless an extra turn is owed.
    Pass,
    /// The third six: the dice are lost and nothing moves.
    Forfeit,
};
AfterRoll afterRoll(int sixesInARow, bool anyMove);

/// Whether any of the tokens can move with any of the dice.
bool anyMove(const std::vector<int>& tokens, const std::vector<int>& dice);

/// Each capture and each token brought home owes its seat one more turn; a seat that has finished is owed
/// nothing, and a seat whose turn runs out loses what it was owed.
inline constexpr int extraTurnsForACapture = 1;
inline constexpr int extraTurnsForAHome = 1;

/// The order in which a game ends: the seats that finished, in order, and then, when the game ends because
/// too few are left to play, those still in it, in seat order. Nothing while the game goes on. With two
/// seats, seats 0 and 2 play.
std::optional<std::vector<int>> finalOrder(bool fourSeats, const std::vector<int>& finished,
                                           const std::function<bool(int)>& out);

/// Online, a game ends once at most one of its seats still plays: the ranks go to the seats that finished, in
/// order, and then to the one left playing, if any. Seats that left or ran out of lives rank nowhere.
/// Offline, a game of four ends already when one has finished and two are out, and ranks only those that
/// finished.
std::optional<std::vector<int>> onlineRanking(const std::vector<int>& seated,
                                              const std::vector<int>& finished,
                                              const std::function<bool(int)>& out);

/// The pot is every seat's fee. At a table of four the second takes 30 % of it and the third 20 %, rounded
/// down, and the first the rest; at a smaller table the first takes it all. Gives each seat's share, by seat.
std::map<int, long long> prizeSplit(int tableSize, long long fee, const std::vector<int>& ranking);

/// What a token drawn at this position shows, in the units of the board with y upward from its middle: the
/// place on the path of the seat that sits at the board's corner `place` (0 at the bottom left, then
/// clockwise), `yard` in that seat's yard, or nothing when it is drawn elsewhere.
std::optional<int> drawnPlace(int place, double x, double y);

} // namespace marvolt::sim::referee
