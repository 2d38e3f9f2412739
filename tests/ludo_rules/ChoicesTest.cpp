/*
 * Checks three pure decisions on plain lists of cells and dice: which move needs no tap, which
 * token is captured, and what the computer plays. A choice is a token's number and a die's value;
 * in a cell list, -1 is the yard and 56 is home.
 */
#include "ludo_rules/Choices.h"

#include "Testing.h"

namespace marvolt::rules {
namespace {

using Numbers = std::vector<int>;

TEST(Choices, OnlySomeMovesAreMadeWithoutATap) {
    const struct {
        const char* what;
        Numbers tokens, dice;
        std::optional<Choice> forced;
    } cases[] = {
        {"a full yard opens by itself", {-1, -1, -1, -1}, {1}, Choice{0, 1}},
        {"also with several dice", {-1, -1, -1, -1}, {6, 6, 3}, Choice{0, 6}},
        {"but not when both a 6 and a 1 would do", {-1, -1, -1, -1}, {6, 1}, {}},
        {"one token and one die wait for the tap", {10, -1, -1, -1}, {3}, {}},
        {"one token takes the first die that fits", {56, 53, 56, 56}, {6, 3}, Choice{1, 3}},
        {"two tokens leave a choice", {10, -1, 56, 56}, {6, 3}, {}},
    };
    for (const auto& [what, tokens, dice, forced] : cases)
        EXPECT_EQ(forcedChoice(tokens, dice), forced) << what;
}

TEST(Choices, TheHighestSeatThatStandsAloneIsCaptured) {
    // The result is a place in the list, not a seat. In the second line seat 3 stands there twice
    // and is passed over, which leaves seat 1 at place 2.
    EXPECT_EQ(loneOpponent(Numbers{3, 1, 0}, 0), 0);
    EXPECT_EQ(loneOpponent(Numbers{3, 3, 1, 0}, 0), 2);
    EXPECT_EQ(loneOpponent(Numbers{2, 2, 3}, 3), std::nullopt);
}

TEST(Choices, TheComputerCapturesThenLeavesTheYardThenWalksItsLeader) {
    const struct {
        const char* what;
        Numbers tokens, dice, prey;
        std::optional<Choice> choice;
    } cases[] = {
        {"a capture comes first", {2, -1, 30, -1}, {6, 3}, {5}, Choice{0, 3}},
        {"of two captures, the later token's", {2, 20, 30, -1}, {3}, {5, 23}, Choice{1, 3}},
        {"of one token's, the later die's", {1, -1, -1, -1}, {6, 3}, {4, 7}, Choice{0, 3}},
        {"a token in the yard captures nothing", {-1, 20, -1, 30}, {6}, {5}, Choice{2, 6}},
        {"nor does one that enters its home column", {48, 52, 56, 56}, {3}, {51}, Choice{1, 3}},
        {"of two leaders, the earlier", {4, 20, 20, 55}, {3}, {}, Choice{1, 3}},
        {"a useless first die is dropped", {53, 56, 56, 56}, {6, 2}, {}, {}},
    };
    for (const auto& [what, tokens, dice, prey, choice] : cases) {
        const auto capturesAt = [&](int index) { return std::ranges::count(prey, index) > 0; };
        EXPECT_EQ(computerChoice(tokens, dice, capturesAt), choice) << what;
    }
}

} // namespace
} // namespace marvolt::rules
