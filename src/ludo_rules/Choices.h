// What a seat can do with the dice that it holds: which tokens may move, which move needs no asking, whom a
// landing captures, and what the computer plays.
#pragma once

#include "ludo_rules/Path.h"

#include <functional>
#include <span>
#include <vector>

namespace marvolt::rules {

/// The path indexes of one seat's tokens, in token order.
using TokenIndexes = std::span<const int>;
/// The dice that have been rolled and not yet used, in roll order.
using HeldDice = std::span<const int>;

struct Choice {
    int token = 0;
    int die = 0;

    bool operator==(const Choice&) const = default;
};

/// The numbers of the tokens that can walk with at least one of the dice.
std::vector<int> movableTokens(TokenIndexes tokens, HeldDice dice);

/// The one value held that opens the yard; nothing when there is none, or both a 6 and a 1 to choose from.
std::optional<int> sixOrOne(HeldDice dice);

/// The move that is made for a person without a tap, if there is one.
std::optional<Choice> forcedChoice(TokenIndexes tokens, HeldDice dice);

/// Given the seats of the tokens on a cell, the position of the one that `mover` captures there: that of the
/// highest other seat that has exactly one.
std::optional<int> loneOpponent(std::span<const int> seatsOnCell, int mover);

/// The computer captures if it can, else leaves the yard, else walks its most advanced token with the first
/// die. Nothing means that the first die is of no use. `capturesAt` is asked about indexes of the seat's
/// path.
std::optional<Choice> computerChoice(TokenIndexes tokens, HeldDice dice,
                                     const std::function<bool(int)>& capturesAt);

} // namespace marvolt::rules
