/*
 * Checks the rules of the Ludo board directly, with chosen dice and without a server or a clock.
 * The two helpers bring tokens to a wanted place: walkTo() calls play() step by step, and play()
 * first uses up the turns of the other seats. Because the helpers rely on three sixes passing the
 * turn on, the first test covers the rule that the others stand on.
 */
#include "backend/ludo/LudoGame.h"
#include "Testing.h"

namespace marvolt::backend {
namespace {

using Phase = LudoGame::Phase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Lets the others forfeit their turns, and then plays one die for the seat.
std::optional<LudoGame::TokenId> play(LudoGame& game, int seat, int token, int die) {
    // Needs a seat that is still playing, or its turn never comes and the loop does not end. The
    // die must not be 6 either, since a six calls for another roll before any move.
    while (game.turn() != seat) {
        for (int six = 0; six < 3; ++six) game.roll(6);
    }
    game.roll(die);
    return game.move(token, die);
}

/// From the yard, in fives and a remainder.
std::optional<LudoGame::TokenId> walkTo(LudoGame& game, int seat, int token, int index) {
    // A 1 brings the token out to index 0. Index 28 then takes five fives and a 3. Only the
    // capture of the last step is returned.
    auto captured = play(game, seat, token, 1);
    for (int at = 0; at < index; at += 5) captured = play(game, seat, token, std::min(5, index - at));
    return captured;
}

TEST(LudoGame, SixesRollAgainAndTheThirdForfeitsTheTurn) {
    LudoGame game({0, 2}, 4, 0);
    game.roll(6);
    EXPECT_FALSE(game.allows(0, 6)) << "the rolling comes first";
    EXPECT_THAT(game.roll(3), ElementsAre(6, 3));
    // The token is still in the yard, and a 3 does not bring it out; the 6 has to be played first.
    EXPECT_FALSE(game.allows(0, 3));
    EXPECT_FALSE(game.allows(0, 1)) << "a die that was not rolled";
    EXPECT_FALSE(game.allows(4, 6));
    game.move(0, 6);
    game.move(0, 3);
    EXPECT_THAT(game.seat(0).tokens, ElementsAre(3, -1, -1, -1));

    ASSERT_EQ(game.turn(), 2);
    for (int six = 0; six < 3; ++six) game.roll(6);
    EXPECT_EQ(game.turn(), 0);
    EXPECT_THAT(game.dice(), IsEmpty());
}

TEST(LudoGame, CapturesALoneTokenOffTheSafeCellsAndEarnsAnExtraTurn) {
    struct Case {
        int victimIndex;
        int victims;
        bool captured;
    };
    // Index i of seat 2 is the same cell as 26 + i of seat 0, so seat 0 walks to 28 to meet a
    // token on 2. Two tokens together are not captured, nor is one on index 8.
    for (const auto [index, victims, captured] : {Case{2, 1, true}, Case{2, 2, false}, Case{8, 1, false}}) {
        LudoGame game({0, 2}, 4, 0);
        for (int token = 0; token < victims; ++token) walkTo(game, 2, token, index);
        EXPECT_EQ(walkTo(game, 0, 0, 26 + index).has_value(), captured);
        EXPECT_EQ(game.seat(2).tokens[0], captured ? -1 : index);
        EXPECT_EQ(game.turn(), captured ? 0 : 2);
    }
}

TEST(LudoGame, RanksFinishersAndTheLastOneLeftButNotThoseWhoLeft) {
    LudoGame game({0, 1, 2, 3}, 2, 0);
    for (int token = 0; token < 2; ++token) walkTo(game, 1, token, 56);
    game.leave(1);
    game.leave(3);
    EXPECT_NE(game.phase(), Phase::Over);

    // Seats 2 and 0 take turns, beginning with seat 2, which therefore misses four of the seven.
    // Seat 0 is then alone and ranks second, behind seat 1, which had finished before it left.
    for (int missed = 0; missed < 7; ++missed) game.missTurn();
    EXPECT_EQ(game.phase(), Phase::Over) << "seat 2 has missed its fourth turn";
    EXPECT_THAT((std::vector{game.seat(0).rank, game.seat(1).rank, game.seat(2).rank, game.seat(3).rank}),
                ElementsAre(2, 1, 0, 0));
}

} // namespace
} // namespace marvolt::backend
