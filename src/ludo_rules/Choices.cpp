/*
 * Works out moves from path indexes and held dice alone, without touching the table.
 * `legalChoices` pairs tokens with dice through `destination`, and the forced move, the movable
 * tokens and the computer's move are picked from that list, so its order settles ties.
 */
#include "ludo_rules/Choices.h"

#include <algorithm>

namespace marvolt::rules {
namespace {

/// In token order, and for one token in roll order.
std::vector<Choice> legalChoices(TokenIndexes tokens, HeldDice dice) {
    std::vector<Choice> choices;
    for (int token = 0; token < std::ssize(tokens); ++token) {
        for (const int die : dice) {
            if (destination(tokens[token], die)) choices.push_back({token, die});
        }
    }
    return choices;
}

std::optional<Choice> lastOf(const std::vector<Choice>& choices, const auto& fits) {
    // Searching from the back prefers the highest token, and for that token the die rolled last.
    const auto found = std::find_if(choices.rbegin(), choices.rend(), fits);
    return found == choices.rend() ? std::nullopt : std::optional(*found);
}

} // namespace

std::vector<int> movableTokens(TokenIndexes tokens, HeldDice dice) {
    std::vector<int> movable;
    for (const Choice& choice : legalChoices(tokens, dice)) {
        // Choices for one token stand together, so comparing with the last entry is enough to
        // avoid duplicates.
        if (movable.empty() || movable.back() != choice.token) movable.push_back(choice.token);
    }
    return movable;
}

std::optional<int> sixOrOne(HeldDice dice) {
    const bool six = std::ranges::count(dice, 6) > 0;
    const bool one = std::ranges::count(dice, 1) > 0;
    // Equal flags mean neither or both: {6, 6} gives 6, {6, 1} gives nothing.
    return six == one ? std::nullopt : std::optional(six ? 6 : 1);
}

std::optional<Choice> forcedChoice(TokenIndexes tokens, HeldDice dice) {
    // With tokens at -1, 10, -1 and -1 and dice {3, 4}, only token 1 can move, so it takes the 3.
    if (dice.size() > 1 && movableTokens(tokens, dice).size() == 1) return legalChoices(tokens, dice).front();

    const bool allInYard = std::ranges::count(tokens, yard) == std::ssize(tokens);
    if (const auto die = sixOrOne(dice); die && allInYard) return Choice{0, *die};
    return std::nullopt;
}

std::optional<int> loneOpponent(std::span<const int> seatsOnCell, int mover) {
    // For cell seats {1, 3, 3, 2} and mover 0, seat 3 has two tokens and is passed over; seat 2
    // gives position 3.
    for (int seat = seatCount - 1; seat >= 0; --seat) {
        if (seat != mover && std::ranges::count(seatsOnCell, seat) == 1)
            return static_cast<int>(std::ranges::find(seatsOnCell, seat) - seatsOnCell.begin());
    }
    return std::nullopt;
}

std::optional<Choice> computerChoice(TokenIndexes tokens, HeldDice dice,
                                     const std::function<bool(int)>& capturesAt) {
    const auto leavesYard = [&](const Choice& choice) { return tokens[choice.token] == yard; };
    const auto captures = [&](const Choice& choice) {
        const int landing = tokens[choice.token] + choice.die;
        // A yard token is ruled out because it lands on 0, not on -1 plus the die.
        return !leavesYard(choice) && landing <= lastTrackIndex && capturesAt(landing);
    };

    const std::vector<Choice> choices = legalChoices(tokens, dice);
    if (choices.empty()) return std::nullopt;
    if (const auto capture = lastOf(choices, captures)) return capture;
    if (const auto entry = lastOf(choices, leavesYard)) return entry;

    // A legal choice exists here, so there is a first die to take. Among equally advanced tokens
    // the lowest number wins.
    const std::vector<Choice> walks = legalChoices(tokens, dice.first(1));
    if (walks.empty()) return std::nullopt;
    return *std::ranges::max_element(walks, {}, [&](const Choice& choice) { return tokens[choice.token]; });
}

} // namespace marvolt::rules
