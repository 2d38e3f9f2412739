#include "Testing.h"
#include "support/World.h"

namespace marvolt::testing {
namespace {

using ::testing::ElementsAre;
using Player = World::Player;

struct GameRecords : ::testing::Test {
    World world;
    const Player asha = world.addPlayer("Asha");
    const Player bilal = world.addPlayer("Bilal");

    Json create(const Player& player, const Player& opponent, const QString& fee = "50",
                const QString& room = "room") {
        return world.post("create-game-record", {{"token", player.token},
                                                 {"opponentId", opponent.account.recordId},
                                                 {"roomGuid", room},
                                                 {"bettingAmount", fee},
                                                 {"roomType", "PUB"},
                                                 {"noOfPlayers", "2"}});
    }

    Json call(const QString& path, const Player& player, const QString& code, const QString& result = {}) {
        return world.post(path, {{"token", player.token}, {"roomCode", code}, {"winningStatus", result}});
    }

    std::array<backend::Money, 2> money() {
        return {world.core().ledger.balanceOf(asha.account.id).total(),
                world.core().ledger.balanceOf(bilal.account.id).total()};
    }
};

TEST_F(GameRecords, TheFirstReportDecidesAndTheMoneyMovesOnce) {
    using Report = std::pair<const Player*, const char*>;
    backend::Money won = 0;
    for (const auto& reports : {std::vector<Report>{{&asha, "Y"}, {&bilal, "N"}},
                                {{&bilal, "N"}, {&asha, "Y"}, {&asha, "Y"}},
                                {{&asha, "Y"}, {&bilal, "Y"}, {&asha, "N"}}}) {
        const QString room = QString("room %1").arg(won);
        const QString code = create(asha, bilal, "50", room)["data"]["room"].string();
        EXPECT_EQ(create(bilal, asha, "50", room)["data"]["room"], code);
        for (const auto& [player, result] : reports) {
            const Json item = call("end-game", *player, code, result)["data"].at(0);
            EXPECT_EQ(item["winner"]["username"], "Asha");
            EXPECT_EQ(item["winner"]["winning_amount"], 100);
            EXPECT_EQ(item["loser"]["losing_amount"], 50);
        }
        EXPECT_EQ(create(bilal, asha, "50", room)["data"]["room"], code) << "a late repeat pays nothing";
        EXPECT_EQ(call("update-game-time", bilal, code)["status"], 1);
        won += 50;
        EXPECT_THAT(money(), ElementsAre(500 + won, 500 - won));
    }
}

TEST_F(GameRecords, NobodyCanStakeOrEndAnotherPlayersMatch) {
    const QString code = create(asha, bilal)["data"]["room"].string();
    EXPECT_EQ(call("end-game", world.addPlayer("Mallory"), code, "Y")["status"], 0);
    EXPECT_EQ(call("end-game", {asha.account, "forged"}, code, "Y")["status"], 401);
    EXPECT_THAT(money(), ElementsAre(450, 500));

    EXPECT_EQ(call("end-game", asha, code, "Y")["status"], 0) << "Bilal never agreed to play";
    EXPECT_THAT(money(), ElementsAre(500, 500));

    for (const char* fee : {"-50", "", "5e1", "501", "99999999999"})
        EXPECT_EQ(create(asha, bilal, fee, QString("room ") + fee)["status"], 0) << fee;
    EXPECT_EQ(create(asha, asha)["status"], 0);
    EXPECT_THAT(money(), ElementsAre(500, 500));
}

TEST_F(GameRecords, AnAbandonedMatchIsRefunded) {
    const QString code = create(asha, bilal)["data"]["room"].string();
    EXPECT_EQ(call("start-game", bilal, code)["status"], 1);
    for (int i = 0; i < 3; ++i) {
        world.advance(backend::GameRecords::abandonedAfter - 1);
        EXPECT_EQ(call("update-game-time", asha, code)["status"], 1);
    }
    EXPECT_THAT(money(), ElementsAre(450, 450));

    world.advance(backend::GameRecords::abandonedAfter + 1);
    EXPECT_EQ(call("update-game-time", asha, code)["status"], 3);
    EXPECT_EQ(call("end-game", asha, code, "Y")["status"], 0);
    EXPECT_THAT(money(), ElementsAre(500, 500));
}

} // namespace
} // namespace marvolt::testing
