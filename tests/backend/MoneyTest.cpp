/*
 * Checks the ledger and the stakes on the core itself, without any posted call. Both tests start
 * from the 500 that a new player has in the main wallet and add 100 to the win wallet.
 */
#include "Testing.h"
#include "support/World.h"

namespace marvolt::backend {
namespace {

TEST(Money, MovesOncePerReferenceAndNeverBelowZero) {
    testing::World world;
    Ledger& ledger = world.core().ledger;
    const UserId user = world.addPlayer("Asha").account.id;
    EXPECT_TRUE(ledger.post({user, "A", "gift", {.win = 100}}));
    EXPECT_FALSE(ledger.post({user, "A", "gift", {.win = 100}}));
    // The wallets are checked one by one: 101 exceeds the 100 in the win wallet, although the
    // player owns 600 in all.
    EXPECT_FALSE(ledger.post({user, "A", "overdraft", {.win = -101}}));
    EXPECT_EQ(ledger.balanceOf(user), (Balance{500, 100}));
}

TEST(Money, AStakeDrawsOnTheMainWalletFirstAndIsRefundedToWhereItCameFrom) {
    testing::World world;
    Core& core = world.core();
    const UserId user = world.addPlayer("Asha").account.id;
    core.ledger.post({user, "A", "gift", {.win = 100}});

    EXPECT_FALSE(core.stakes.place(Game::Ludo, "1", user, 601));
    // Placing the same stake again succeeds but draws nothing more. The 530 take all 500 of the
    // main wallet and 30 of the other, leaving 70.
    for (int twice = 0; twice < 2; ++twice) EXPECT_TRUE(core.stakes.place(Game::Ludo, "1", user, 530));
    EXPECT_EQ(core.ledger.balanceOf(user), (Balance{0, 70}));

    core.stakes.refundAll(Game::Ludo, "1");
    // Once refunded, the game is closed: this settlement pays nothing, and the game does not count
    // as played.
    core.stakes.settle(Game::Ludo, "1", {{user, 1000}});
    EXPECT_EQ(core.ledger.balanceOf(user), (Balance{500, 100}));
    EXPECT_EQ(core.stakes.tallyOf(user).played, 0);
}

} // namespace
} // namespace marvolt::backend
