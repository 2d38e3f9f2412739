#include "Testing.h"
#include "support/World.h"

namespace marvolt::backend {
namespace {

TEST(HistoryCalls, AnswerFromTheLedgerAndTheSettledStakes) {
    testing::World world;
    Core& core = world.core();
    const auto asha = world.addPlayer("Asha");
    const UserId kabir = world.addPlayer("Kabir").account.id;
    const UserId tara = world.addPlayer("Tara").account.id;
    core.stakes.place(Game::Ludo, "100001", asha.account.id, 10);
    core.stakes.place(Game::Ludo, "100001", kabir, 10);
    core.stakes.settle(Game::Ludo, "100001", {{asha.account.id, 20}});
    core.stakes.place(Game::Snakes, "200002", tara, 5);
    core.stakes.settle(Game::Snakes, "200002", {});
    const auto post = [&](const char* path) { return world.post(path, {{"token", asha.token}})["data"]; };
    ASSERT_EQ(world
                  .post("withdrawal_request", {{"token", asha.token},
                                               {"payment_type", "paytm"},
                                               {"mobile_no", "9876500000"},
                                               {"amount", "15"}})["status"]
                  .integer(),
              1);

    const Json games = post("game_history");
    EXPECT_EQ(games.compact(), R"([{"room":"100001","fees":10,"pl":10,"created_at":)" +
                                   games.at(0)["created_at"].asText().toUtf8() + "}]");
    EXPECT_TRUE(post("snl-game-history").items().empty());

    const Json transactions = post("transactions_history");
    ASSERT_EQ(transactions.items().size(), 4U);
    EXPECT_EQ(transactions.at(0)["txn_type"].string(), "B") << "the oldest comes first";
    EXPECT_EQ(transactions.at(1)["txn_main_amount"].integer(), -10);
    EXPECT_EQ(transactions.at(2)["txn_win_amount"].integer(), 20);
    EXPECT_EQ(transactions.at(3)["txn_amount"].integer(), -15);

    EXPECT_EQ(post("withdrawl_history").at(0).compact(),
              R"({"status":"P","mode":"paytm","amount":15,"created_at":)" +
                  transactions.at(3)["created_at"].asText().toUtf8() + "}");

    const Json daily = post("leaderboard")["daily"];
    ASSERT_EQ(daily.items().size(), 1U) << "only winners are ranked";
    EXPECT_EQ(daily.at(0)["username"].string() + daily.at(0)["games"].asText(), "Asha1");
    EXPECT_EQ(world.post("leaderboard", {{"token", "nobody"}})["status"].integer(), 3);
}

} // namespace
} // namespace marvolt::backend
