/*
 * Answers rule questions from plain values and keeps no state between calls. `shortcut` reads the
 * one table of labels; `landing` and `walkLength` consult it, and `climbs` compares a landing with
 * the plain sum of cell and die.
 */
#include "sim/SnakesReferee.h"

#include <array>
#include <utility>

namespace marvolt::sim::snakes_referee {
namespace {

/// By the labels on the board, from 1 to 100: the ladders lead up, the snakes down.
constexpr std::array<std::pair<int, int>, 12> shortcutLabels{{
    {3, 24},
    {8, 31},
    {35, 65},
    {40, 62},
    {70, 92},
    {77, 96},
    {26, 7},
    {44, 20},
    {54, 28},
    {73, 50},
    {94, 66},
    {99, 58},
}};

} // namespace

std::optional<int> shortcut(int cell) {
    for (const auto& [from, to] : shortcutLabels) {
        // The table holds labels while cells count from 0: label 3 is cell 2, so cell 2 leads to
        // 23.
        if (from - 1 == cell) return to - 1;
    }
    return std::nullopt;
}

std::optional<int> landing(int from, int die) {
    if (die < 1 || die > 6) return std::nullopt;
    if (from == start) return die == 1 || die == 6 ? std::optional(0) : std::nullopt;
    if (from < 0 || from + die > home) return std::nullopt;
    return shortcut(from + die).value_or(from + die);
}

double walkLength(int from, int die) {
    constexpr double step = 0.4;
    const int cells = from == start ? 1 : die;
    // From cell 4 a 3 takes three steps and the ladder on cell 7: 4 times 0.4 s, or 1.6 s.
    return step * (cells + (shortcut(from + cells) ? 1 : 0));
}

bool climbs(int from, int die) {
    const auto to = landing(from, die);
    // A snake ends below the plain sum and an ordinary move on it.
    return to && from != start && *to > from + die;
}

bool keepsTheTurn(int die, bool climbed, bool sentBack, bool home) {
    return die == 6 || climbed || sentBack || home;
}

std::optional<int> afterTimeOut(int lives) {
    if (lives <= 0) return std::nullopt;
    return lives - 1;
}

std::optional<int> sentBack(int cell, const std::vector<int>& others) {
    if (cell < 0 || cell == home) return std::nullopt;
    std::optional<int> alone;
    for (int number = 0; number < std::ssize(others); ++number) {
        if (others[number] != cell) continue;
        // Two pawns on one cell protect each other.
        if (alone) return std::nullopt;
        alone = number;
    }
    return alone;
}

} // namespace marvolt::sim::snakes_referee
