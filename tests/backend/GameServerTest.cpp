/*
 * Plays the socket game server through two clients and checks seating, turns, forfeits and what
 * ends up in the wallets. Most tests start with startGame(), which seats both clients at one table
 * and yields the one in turn; otherThan() then gives the opponent. Requests are answered at once
 * or after a pause, whereas announcements gather in each client's events and need the world to
 * advance before they are read. The world keeps its data on disk, so that a restarted backend
 * finds the stakes again.
 */
#include "Testing.h"
#include "support/TableClient.h"

namespace marvolt::testing {
namespace {

using backend::Balance;

struct GameServer : ::testing::Test {
    World world{1, World::Storage::Disk};
    TableClient asha{world, "Asha"};
    TableClient bala{world, "Bala"};

    /// Seats both, and gives the one whose turn it is.
    TableClient& startGame() {
        // The same number of players and the same fee are what bring the two to one table.
        asha.sit(2, 50);
        bala.sit(2, 50);
        world.advance(2);
        return asha.events["startGame"].at(0)["position"] == 0 ? asha : bala;
    }

    // Compares addresses, so it must be given one of the fixture's own two clients; for a further
    // connection of Bala's it would return Asha.
    TableClient& otherThan(const TableClient& client) { return &client == &asha ? bala : asha; }
};

TEST_F(GameServer, LetsAnUnverifiedSessionJoinButNotPlay) {
    // The false opens a session that is not verified. It is enough to connect, but not to stake
    // money.
    asha.player.token = world.core().accounts.openSession(asha.player.account.id, false);
    EXPECT_EQ(asha.ask("join")["status"], 1);
    EXPECT_EQ(asha.sit(2, 50)["status"], 0);
    asha.player.token = "guess";
    EXPECT_EQ(asha.ask("join")["status"], 0);
}

// Asha's stake of 50 leaves the main wallet as soon as she sits, giving 450, and comes back when
// she leaves. Bala does nothing: her 100 must return by itself once the search has run out, which
// the 130 s allow for.
TEST_F(GameServer, MatchesOnlyEqualTermsAndRefundsThoseWhoWaitInVain) {
    const Json first = asha.sit(2, 50);
    EXPECT_NE(bala.sit(2, 100)["table"]["room"], first["table"]["room"]);
    EXPECT_EQ(asha.sit(2, 100)["status"], 0) << "one table at a time";
    EXPECT_EQ(asha.balance(), (Balance{450, 0}));
    EXPECT_EQ(asha.ask("join")["joined"], 1);

    asha.ask("leaveTable", Json::object({{"room", first["table"]["room"]}}));
    EXPECT_EQ(asha.balance(), (Balance{500, 0}));
    world.advance(130);
    EXPECT_EQ(bala.balance(), (Balance{500, 0}));
    EXPECT_EQ(bala.ask("join")["joined"], 0);
    for (const int fee : {501, 0, -5}) EXPECT_EQ(asha.sit(2, fee)["status"], 0);
    // The fee also arrives as text here, and a blank or a sign around the digits must not be read
    // as 5.
    for (const char* fee : {" 5", "5 ", "+5"}) {
        const Json terms = Json::object({{"no_of_players", 2}, {"room_fee", fee}, {"no_of_tokens", "2"}});
        EXPECT_EQ(asha.ask("joinPublicTabel", terms)["status"], 0) << fee;
    }
    EXPECT_EQ(asha.balance(), (Balance{500, 0}));
}

TEST_F(GameServer, SeatsAPrivateTableByItsCodeUntilItIsFull) {
    const Json room = Json::object({{"room", asha.sit(2, 20, "createTable")["room"]}});
    EXPECT_EQ(bala.ask("joinTable", Json::object({{"room", "1"}}))["status"], 0);
    EXPECT_EQ(bala.ask("joinTable", room)["position"], 0);
    // Asha already sits at her own table, so asking again gives her the seat she has, 2, rather
    // than a second one. Two players face each other on seats 0 and 2.
    EXPECT_EQ(asha.ask("joinTable", room)["position"], 2);
    EXPECT_EQ(TableClient(world, "Chitra").ask("joinTable", room)["message"], "This table is full.");
}

TEST_F(GameServer, JudgesEveryRequestItself) {
    TableClient& inTurn = startGame();
    EXPECT_EQ(otherThan(inTurn).ask("dice_rolled")["status"], 0);
    // A move sent before any roll, with a die the client made up. The tokens must stay at -1, in
    // the yard.
    const Json invented = Json::object({{"token_index", "0"}, {"dice_value", "6"}, {"pending_dices", "[6]"}});
    EXPECT_EQ(inTurn.ask("move_made", invented)["status"], 0);
    world.advance(0.1);
    EXPECT_EQ(inTurn.events["tokenList"].at(0)["tokens"].at(0)["tokens"], Json::array({-1, -1}));

    // The dice sent along are ignored: the client claims two sixes, and the answer holds the
    // single die that the server rolled.
    EXPECT_EQ(
        inTurn.ask("dice_rolled", Json::object({{"pending_dices", "[6,6]"}}))["dices_rolled"].items().size(),
        1U);
    EXPECT_EQ(inTurn.ask("dice_rolled")["status"], 0) << "a second tap";
}

TEST_F(GameServer, AnswersARejoinInThePauseAfterARollWithTheTurnThatFollows) {
    TableClient& inTurn = startGame();
    inTurn.ask("dice_rolled");
    const Seconds rolledAt = world.timeline.now();
    // The answer is held back until the pause after the roll is over, so that it describes a turn
    // in which the player can act.
    const Json rejoined = inTurn.ask("join_previous");
    EXPECT_GE(world.timeline.now() - rolledAt, 0.9) << "every request of the pause is refused";
    EXPECT_EQ(rejoined["turn_start_at"], 30);

    world.advance(0.1);
    // Which prompt follows depends on the die, for example whether a token can move with it. The
    // test takes the one that came and demands that the rejoin agrees with it.
    const bool movePrompted = !inTurn.events["make_move"].empty();
    EXPECT_EQ(rejoined["current_turn_type"], movePrompted ? "move" : "roll");
    const Json& prompt = (movePrompted ? inTurn.events["make_move"] : inTurn.events["make_diceroll"]).back();
    EXPECT_EQ(rejoined["table"]["current_turn"], prompt["position"]);
}

TEST_F(GameServer, PutsOutAPlayerAtTheFourthMissedTurnAndPaysThePotOnce) {
    TableClient& loser = startGame();
    TableClient& winner = otherThan(loser);
    // Allows 32 s for each of seven missed turns. The loser begins and so misses the first, third,
    // fifth and seventh, the winner the three between. Six of these cost a life, and the seventh
    // puts the loser out.
    world.advance(7 * 32 + 1);
    EXPECT_EQ(winner.events["life_deduct"].size(), 6U);
    EXPECT_EQ(loser.events["playerLeft"].size(), 1U);
    EXPECT_EQ(winner.events["end_game"].size(), 1U);

    // Balances are read after a restart to show that the prize was stored and is not paid again:
    // 450 in the main wallet, and the pot of 100 in the win wallet.
    world.restartBackend();
    EXPECT_EQ(winner.balance(), (Balance{450, 100}));
    EXPECT_EQ(loser.balance(), (Balance{450, 0}));
}

/// By a roll on the connection that reads nothing, or by a second connection.
struct SeenGame : GameServer, ::testing::WithParamInterface<int> {};

TEST_P(SeenGame, ByARollOrByAConnectionThatCameBackAndLeavingForfeitsIt) {
    // Neither first connection confirms that it has read anything.
    for (TableClient* client : {&asha, &bala}) client->answerNoPings();
    TableClient& inTurn = startGame();
    TableClient& waiting = otherThan(inTurn);
    const Json room = Json::object({{"room", inTurn.events["startGame"].at(0)["room"]}});
    // The seat in turn sees the game by its roll; the other by a second connection that comes to the table.
    std::optional<TableClient> second;
    TableClient* leaver = &inTurn;
    TableClient* stayer = &waiting;
    if (GetParam() == 0) {
        EXPECT_EQ(inTurn.ask("dice_rolled")["status"], 1);
    } else {
        second.emplace(world, waiting.player);
        EXPECT_EQ(second->ask("join")["joined"], 1);
        leaver = &*second;
        stayer = &inTurn;
    }
    world.advance(3);
    leaver->ask("leaveTable", room);
    world.advance(5);
    // The game counts as seen, so the leaver's 50 go to the one who stays. Unseen, it would be
    // called off and both would have 500.
    EXPECT_EQ(stayer->balance(), (Balance{450, 100}));
    EXPECT_EQ(leaver->balance(), (Balance{450, 0}));
}

INSTANTIATE_TEST_SUITE_P(Ways, SeenGame, ::testing::Values(0, 1));

TEST_F(GameServer, AGameCalledOffAnnouncesNoPrize) {
    // Bala's app never confirms that it has read "startGame", and so has not seen the game when it leaves.
    bala.answerNoPings();
    startGame();
    bala.ask("leaveTable", Json::object({{"room", bala.events["startGame"].at(0)["room"]}}));
    world.advance(1);
    ASSERT_EQ(asha.events["end_game"].size(), 1U);
    for (const Json& row : asha.events["end_game"].at(0)["game_data"].items()) EXPECT_EQ(row["amount"], 0);
    EXPECT_EQ(asha.balance(), (Balance{500, 0}));
    EXPECT_EQ(bala.balance(), (Balance{500, 0}));
}

TEST_F(GameServer, RefundsAGameThatARestartCutShort) {
    startGame();
    // The first restart refunds the stakes, and the second must not refund them once more.
    world.restartBackend();
    world.restartBackend();
    EXPECT_EQ(asha.balance(), (Balance{500, 0}));
    EXPECT_EQ(bala.balance(), (Balance{500, 0}));
}

} // namespace
} // namespace marvolt::testing
