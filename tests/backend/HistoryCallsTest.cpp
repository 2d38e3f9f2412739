/*
 * Fills a world with deposits, stakes, prizes and withdrawals and checks the lists that the app's
 * history screens receive. Entries are made partly by posted calls and partly straight on the
 * core's ledger and stakes, and are then read back through the history calls. Order and state
 * depend on time, so the later tests advance the world between entries and around the payout
 * delay. The codes differ by list: a finished withdrawal is "S" among the transactions but "A"
 * among the withdrawals.
 */
#include "Testing.h"
#include "support/World.h"
#include "wire/GatewaySignature.h"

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
    // Asha receives the whole pot, her own 10 and Kabir's 10. The Snakes game is settled with no
    // winner at all, so Tara must not appear among the winners later.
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
    // The row's "pl" is the prize less the stake, 20 - 10 = 10. The time is copied from the reply
    // because it is not known beforehand.
    EXPECT_EQ(games.compact(), R"([{"room":"100001","fees":10,"pl":10,"created_at":)" +
                                   games.at(0)["created_at"].asText().toUtf8() + "}]");
    // Only Tara played Snakes, so this also shows that the list holds the caller's own games.
    EXPECT_TRUE(post("snl-game-history").items().empty());

    const Json transactions = post("transactions_history");
    // The four are the opening bonus, the stake of -10, the prize of 20 and the withdrawal of -15.
    // The sections below rely on this order and take the withdrawal's time from the last row.
    ASSERT_EQ(transactions.items().size(), 4U);
    EXPECT_EQ(transactions.at(0)["txn_type"].string(), "B") << "the oldest comes first";
    EXPECT_EQ(transactions.at(1)["txn_main_amount"].integer(), -10);
    EXPECT_EQ(transactions.at(2)["txn_win_amount"].integer(), 20);
    EXPECT_EQ(transactions.at(3)["txn_amount"].integer(), -15);

    EXPECT_EQ(post("withdrawl_history").at(0).compact(),
              R"({"status":"P","mode":"paytm","amount":15,"created_at":)" +
                  transactions.at(3)["created_at"].asText().toUtf8() + "}");

    // The full name is given for payouts, and the leaderboard shows only the user name.
    Account named = asha.account;
    named.name = "Asha Rani Rao";
    core.accounts.save(named);
    const Json daily = post("leaderboard")["daily"];
    ASSERT_EQ(daily.items().size(), 1U) << "only winners are ranked";
    EXPECT_EQ(daily.at(0).compact(), R"({"name":"","username":"Asha","games":1})");
    // A token that belongs to no session gets status 3, and no list.
    EXPECT_EQ(world.post("leaderboard", {{"token", "nobody"}})["status"].integer(), 3);
}

/// What the app's transaction list knows: any other code would leave a row showing an earlier entry's words.
const QStringList knownStates{"S", "P", "F", "C"};
const QStringList knownTypes{"A", "G", "P", "CF", "PU", "REF", "B", "R", "O"};

TEST(HistoryCalls, EveryDepositShowsItsStateAndEveryEntryATypeThatTheAppKnows) {
    testing::World world;
    const auto asha = world.addPlayer("Asha");
    // Takes the form by value, since it adds the token before sending.
    const auto post = [&](const char* path, Form form = {}) {
        form.add("token", asha.token);
        return world.post(path, form);
    };
    const auto startCard = [&](const char* amount) {
        return post("payu-init", {{"amount", amount}})["data"]["txnid"].string();
    };
    // Plays the payment gateway, which has no player's token: the notice proves itself by a hash
    // made with the gateway's key over the same four values that are sent. A value changed in only
    // one of the two places would no longer match.
    const auto notifyCard = [&](const QString& txnid, const QString& amount, const QString& status) {
        const Form notice{
            {"txnid", txnid},
            {"amount", amount},
            {"status", status},
            {"mihpayid", "9"},
            {"hash", gatewaySignature(testing::World::gatewayKey, {txnid, amount, status, "9"})}};
        world.backend().answer(
            HttpRequest::post(QUrl(QString(testing::World::baseUrl) + "api/payu-notify"), notice));
    };
    // A second apart, so that the list has one order.
    const auto then = [&] { world.advance(1); };
    then();
    const QString paid = startCard("100");
    notifyCard(paid, "100", "success");
    then();
    notifyCard(startCard("200"), "200", "failure");
    then();
    // Here the player's own app reports how the card page ended, without a signature. The "C"
    // becomes the state of the deposit, and no money moves.
    post("payu-response", {{"txnid", startCard("300")}, {"status", "C"}});
    then();
    // Started and never answered, so this deposit stays pending to the end of the test.
    startCard("400");
    then();
    post("cforder", {{"orderAmount", "500"}, {"paymentMode", "upi"}});
    then();
    world.core().stakes.place(Game::Ludo, "100001", asha.account.id, 10);
    then();
    world.core().stakes.refundAll(Game::Ludo, "100001");
    then();
    world.core().ledger.post({asha.account.id, "G", "won", {.win = 50}});
    then();
    ASSERT_EQ(post("withdrawal_request",
                   {{"payment_type", "paytm"}, {"mobile_no", "9876500000"}, {"amount", "15"}})["status"],
              1);

    // Each row as state, type, amount, and what it put on the main and the win wallet.
    const auto shown = [&] {
        // The codes are checked against the known ones while the rows are built, so any call of
        // this helper also covers rows whose expected text has been changed.
        QStringList rows;
        const Json reply = post("transactions_history");
        for (const Json& row : reply["data"].items()) {
            EXPECT_TRUE(knownStates.contains(row["status"].string())) << row.compact().toStdString();
            EXPECT_TRUE(knownTypes.contains(row["txn_type"].string())) << row.compact().toStdString();
            rows << QStringList{row["status"].string(), row["txn_type"].string(), row["txn_amount"].asText(),
                                row["txn_main_amount"].asText(), row["txn_win_amount"].asText()}
                        .join(' ');
        }
        return rows;
    };
    // A deposit shows the sum asked for in its third column, but reaches the main wallet only in
    // state S: of the four card payments just the 100 does. The stake of 10 and its refund are two
    // rows, and neither replaces the other.
    const QStringList before{"S B 500 500 0", "S PU 100 100 0", "F PU 200 0 0",
                             "C PU 300 0 0",  "P PU 400 0 0",   "P CF 500 0 0",
                             "S G -10 -10 0", "S R 10 10 0",    "S G 50 0 50"};
    // The 15 leave the win wallet at the request, not at the payout. After the delay only the
    // state changes from P to S.
    EXPECT_EQ(shown(), before + QStringList{"P O -15 0 -15"}) << "a withdrawal is pending until it is paid";
    world.advance(world.core().settings.payoutDelay + 1);
    EXPECT_EQ(shown(), before + QStringList{"S O -15 0 -15"});
}

// Let d be the delay. Both first requests are made at about 0 and Asha's second at d - 1, so they
// fall due at d and at 2d - 1. The steps below look shortly before and after these times.
TEST(HistoryCalls, AWithdrawalIsPaidOutAfterTheDelayAndEachPlayerSeesOnlyTheirOwn) {
    testing::World world(1, testing::World::Storage::Disk);
    const auto asha = world.addPlayer("Asha");
    const auto bina = world.addPlayer("Bina");
    const auto withdraw = [&](const testing::World::Player& who, const char* amount) {
        // Credits 100 first, so that there is something to withdraw. The reference contains name
        // and amount because the ledger takes each reference only once, and a repeated one would
        // add nothing.
        world.core().ledger.post({who.account.id, "G", "won by " + who.account.name + amount, {.win = 100}});
        return world.post("withdrawal_request", {{"token", who.token},
                                                 {"payment_type", "paytm"},
                                                 {"mobile_no", "9876500000"},
                                                 {"amount", amount}})["status"];
    };
    const auto states = [&](const testing::World::Player& who) {
        QStringList seen;
        const Json history = world.post("withdrawl_history", {{"token", who.token}})["data"];
        for (const Json& row : history.items()) seen << row["status"].string() + ' ' + row["amount"].asText();
        return seen;
    };
    const Seconds delay = world.core().settings.payoutDelay;
    ASSERT_EQ(withdraw(asha, "15"), 1);
    ASSERT_EQ(withdraw(bina, "25"), 1);
    world.advance(delay - 1);
    EXPECT_EQ(states(asha), QStringList{"P 15"});
    ASSERT_EQ(withdraw(asha, "35"), 1);
    // Now at d + 0.5: the requests made at the start are paid, and the one of 35 is only 1.5 s
    // old.
    world.advance(1.5);
    EXPECT_EQ(states(asha), (QStringList{"A 15", "P 35"}));
    EXPECT_EQ(states(bina), QStringList{"A 25"});

    // A restart keeps a pending payout to its time: neither at once nor a whole delay late.
    world.restartBackend();
    world.advance(0.1);
    EXPECT_EQ(states(asha), (QStringList{"A 15", "P 35"}));
    // Reaches 2d - 1.5, half a second before the payout of 35 is due, so it must still be pending.
    world.advance(delay - 1.5 - 0.6);
    EXPECT_EQ(states(asha), (QStringList{"A 15", "P 35"}));
    // At 2d - 0.5 it is paid. Had the restart begun the delay afresh, it would be due only at 2d +
    // 0.5.
    world.advance(1);
    EXPECT_EQ(states(asha), (QStringList{"A 15", "A 35"}));
}

} // namespace
} // namespace marvolt::backend
