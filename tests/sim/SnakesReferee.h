// The rules of Snakes and Ladders as the simulator's judge knows them: a small table of its own, written from
// the rules and the drawn board and apart from the game's code, so that the two can disagree.
#pragma once

#include <optional>
#include <vector>

namespace marvolt::sim::snakes_referee {

/// A pawn's place: off the board at its start, or a cell from 0 (labelled 1) to home (labelled 100).
inline constexpr int start = -1;
inline constexpr int home = 99;
inline constexpr int fullLives = 3;
/// On the room's clock, from the turn's start as the room holds it.
inline constexpr double turnLength = 30;

/// Where the ladder or the snake on the cell leads, if the cell holds the foot of one or the head of one.
std::optional<int> shortcut(int cell);

/// Where the die takes a pawn: a 1 or a 6 brings it from its start to cell 0; on the board it goes that many
/// cells, but not past home, and then up the ladder or down the snake that it lands on.
std::optional<int> landing(int from, int die);

/// How long a pawn walks that the die takes from there: 0.4 s from cell to cell, and as long again up the
/// ladder or down the snake.
double walkLength(int from, int die);

/// Whether the die leads up a ladder from there.
bool climbs(int from, int die);

/// Whether the side that threw plays again: after a six, a ladder, a pawn sent back or a first pawn home; and
/// after a six that moves no pawn.
bool keepsTheTurn(int die, bool climbed, bool sentBack, bool home);

/// The lives that a time-out leaves the side in turn, and nothing when it had none left and loses the match.
std::optional<int> afterTimeOut(int lives);

/// Which of the other player's pawns a pawn sends back to their start by landing on the cell: the one that
/// stands there alone. Home is no cell to be sent back from.
std::optional<int> sentBack(int cell, const std::vector<int>& others);

} // namespace marvolt::sim::snakes_referee
