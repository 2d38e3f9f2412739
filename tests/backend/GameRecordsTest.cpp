/*
 * Checks through posted forms, and then through the ledger, that the stakes of two players on one
 * match end in a single payment or a single refund. The fixture gives each test a fresh world with
 * two players who own 500 each. Opening the match comes first, since its answer holds the room
 * code that the later reports and signs of life must carry. The tests move the time on themselves,
 * so that each wait is checked just before or after it ends.
 */
#include "Testing.h"
#include "support/World.h"

#include <atomic>
#include <thread>

namespace marvolt::testing {
namespace {

using ::testing::ElementsAre;
using Player = World::Player;

struct GameRecords : ::testing::Test {
    World world;
    const Player asha = world.addPlayer("Asha");
    const Player bilal = world.addPlayer("Bilal");

    // Each side has to make this call with the same room and the other as opponent. The first call
    // draws only the caller's stake, and the second is answered with the same code.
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

    // Adds the main and the win wallet, because a stake may leave one while the prize arrives in
    // the other.
    std::array<backend::Money, 2> money() {
        return {world.core().ledger.balanceOf(asha.account.id).total(),
                world.core().ledger.balanceOf(bilal.account.id).total()};
    }
};

TEST_F(GameRecords, TheReportsDecideTogetherAndTheMoneyMovesOnce) {
    using backend::GameRecords;
    // The answer to a first report, while the other player's word is still awaited; 1 means
    // settled with a winner, and 0 means no win is granted.
    constexpr int awaiting = 2;
    /// A report with the status of its answer, or a pause in which those who are still there call every 5 s.
    struct Step {
        const Player* player;
        const char* result;
        int status;
        Seconds pause = 0;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        /// Whether Bilal goes on calling about the match.
        bool bilalStays;
        /// What Asha wins.
        backend::Money won;
    };
    const Player* const a = &asha;
    const Player* const b = &bilal;
    // With stakes of 50 the pot is 100, so a win leaves Asha 50 up and a dispute leaves both where
    // they were. The rows with pauses come in contrast: a rival claim 10 s before reportWait ends
    // still makes a dispute, while one 5 s after it finds the match settled for Asha. A silent
    // opponent loses already after absentAfter.
    const Case cases[] = {
        {"agreeing reports", {{a, "Y", awaiting}, {b, "N", 1}}, true, 50},
        {"agreeing reports, loser first", {{b, "N", awaiting}, {a, "Y", 1}, {a, "N", 1}}, true, 50},
        {"two claims of one win", {{a, "Y", awaiting}, {b, "Y", 0}, {a, "Y", 0}}, true, 0},
        {"two claims of one loss", {{b, "N", awaiting}, {a, "N", 0}}, true, 0},
        {"a claim waits while the opponent plays on",
         {{a, "Y", awaiting}, {nullptr, "", 0, GameRecords::reportWait - 10}, {b, "Y", 0}},
         true,
         0},
        {"an opponent who has left",
         {{a, "Y", awaiting}, {nullptr, "", 0, GameRecords::absentAfter}},
         false,
         50},
        {"an opponent who does not report",
         {{a, "Y", awaiting}, {nullptr, "", 0, GameRecords::reportWait + 5}, {b, "Y", 1}},
         true,
         50},
    };
    // Carried across the cases, as all of them share the same two players: after the first two
    // wins the balances must be 600 and 400, and after the last case 700 and 300.
    backend::Money won = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Every case needs a room of its own, or it would meet the settled match of the case
        // before.
        const QString room = test.name;
        const QString code = create(asha, bilal, "50", room)["data"]["room"].string();
        EXPECT_EQ(create(bilal, asha, "50", room)["data"]["room"], code);
        for (const Step& step : test.steps) {
            if (!step.player) {
                // The pause goes by in steps of 5 s because a player counts as present only
                // through these calls. One long advance would make Asha and Bilal both look
                // absent.
                for (Seconds waited = 0; waited < step.pause; waited += 5) {
                    world.advance(5);
                    call("update-game-time", asha, code);
                    if (test.bilalStays) call("update-game-time", bilal, code);
                }
                continue;
            }
            const Json answer = call("end-game", *step.player, code, step.result);
            EXPECT_EQ(answer["status"], step.status)
                << qPrintable(step.player->account.username) << " " << step.result;
        }
        // Bilal now claims the win after the match is settled. The answer must repeat the settled
        // result, with the whole pot of 100 for Asha and the stake of 50 as his loss.
        if (test.won > 0) {
            const Json item = call("end-game", bilal, code, "Y")["data"].at(0);
            EXPECT_EQ(item["winner"]["username"], "Asha");
            EXPECT_EQ(item["winner"]["winning_amount"], 100);
            EXPECT_EQ(item["loser"]["losing_amount"], 50);
            EXPECT_EQ(create(bilal, asha, "50", room)["data"]["room"], code) << "a late repeat pays nothing";
        }
        won += test.won;
        EXPECT_THAT(money(), ElementsAre(500 + won, 500 - won));
    }
}

TEST_F(GameRecords, ALoneReportIsSettledWhenItsWaitEndsThoughTheClockThenShowsTheDueTimeAHairEarly) {
    using backend::GameRecords;
    using namespace std::chrono_literals;
    // A time of Bilal's last call whose wait ends between two microseconds, which the clock rounds down.
    const Clock& clock = world.core().clock;
    Seconds lastCall = clock.now();
    // Tries times one microsecond apart until the end of the wait, once rounded, lies before its
    // exact value. Only such a time brings about the case under test.
    while (Agenda::rounded(lastCall + GameRecords::absentAfter) >= lastCall + GameRecords::absentAfter)
        lastCall = Agenda::rounded(lastCall + 0.000001);
    const QString code = create(asha, bilal)["data"]["room"].string();
    ASSERT_EQ(create(bilal, asha)["data"]["room"], code);
    world.advance(lastCall - clock.now());
    // The test proves nothing unless Bilal's call falls on exactly this time, hence the comparison
    // without tolerance.
    ASSERT_EQ(clock.now(), lastCall);
    call("update-game-time", bilal, code);
    ASSERT_EQ(call("end-game", asha, code, "Y")["status"], 2);

    // Were the wait to look at the clock again, it would find itself due a hair later, at the same instant,
    // for ever; the test ends rather than hang.
    std::atomic<bool> done = false;
    // Gives the wait 300 tenths, which is 30 s of real time, before it aborts the process. The
    // flag is atomic because both threads use it. No ASSERT may stand between here and the join,
    // since returning with a thread not yet joined ends the program.
    std::thread watchdog([&done] {
        for (int tenth = 0; tenth < 300 && !done; ++tenth) std::this_thread::sleep_for(100ms);
        if (done) return;
        std::fprintf(stderr, "The wait for Bilal's report never ended.\n");
        std::abort();
    });
    world.advance(GameRecords::absentAfter + 1);
    done = true;
    watchdog.join();
    EXPECT_THAT(money(), ElementsAre(550, 450));
}

// Only the two players of a match may report on it, and only with their own token. Until Bilal
// makes his call just Asha's stake is drawn, hence 450 and 500.
TEST_F(GameRecords, NobodyCanStakeOrEndAnotherPlayersMatch) {
    const QString code = create(asha, bilal)["data"]["room"].string();
    EXPECT_EQ(call("end-game", world.addPlayer("Mallory"), code, "Y")["status"], 0);
    EXPECT_EQ(call("end-game", {asha.account, "forged"}, code, "Y")["status"], 401);
    EXPECT_THAT(money(), ElementsAre(450, 500));

    EXPECT_EQ(call("end-game", asha, code, "Y")["status"], 0) << "Bilal never agreed to play";
    EXPECT_THAT(money(), ElementsAre(500, 500));

    // Every fee has its own room, so that no refusal can stem from an earlier one. 501 is one more
    // than Asha owns, and "5e1" would pass as 50 if the fee were read as a floating-point number.
    for (const char* fee : {"-50", "", "5e1", "501", "99999999999", " 5", "5 ", "+5"})
        EXPECT_EQ(create(asha, bilal, fee, QString("room ") + fee)["status"], 0) << fee;
    EXPECT_EQ(create(asha, asha)["status"], 0);
    EXPECT_THAT(money(), ElementsAre(500, 500));
}

TEST_F(GameRecords, AnAbandonedMatchIsRefunded) {
    const QString code = create(asha, bilal)["data"]["room"].string();
    EXPECT_EQ(call("start-game", bilal, code)["status"], 1);
    // Three waits, each a second short of the limit, add up to more than the limit. The match
    // survives only because every call starts the wait anew.
    for (int i = 0; i < 3; ++i) {
        world.advance(backend::GameRecords::abandonedAfter - 1);
        EXPECT_EQ(call("update-game-time", asha, code)["status"], 1);
    }
    EXPECT_THAT(money(), ElementsAre(450, 450));

    world.advance(backend::GameRecords::abandonedAfter + 1);
    // Status 3 tells the returning player that the match is gone, and a win claimed afterwards can
    // no longer touch the refunded stakes.
    EXPECT_EQ(call("update-game-time", asha, code)["status"], 3);
    EXPECT_EQ(call("end-game", asha, code, "Y")["status"], 0);
    EXPECT_THAT(money(), ElementsAre(500, 500));
}

} // namespace
} // namespace marvolt::testing
