/*
 * Checks the game record panel with its Ludo and Snakes tabs, first with games played in the real
 * backend, then with scripted replies for values and failures that such games do not give. Opening
 * the panel or changing the tab sends a request, and `settle` lets the reply fill the rows that
 * the tests read back.
 */
#include "wallet/HistoryFixture.h"

namespace marvolt::testing {
namespace {

using backend::Game;
using GameHistory = HistoryFixture;

// Puts each row into one text, such as "222222 25 -25 loss": game code, stake, result and tone.
std::vector<QString> shown(const std::vector<GameRecord>& rows) {
    std::vector<QString> lines;
    lines.reserve(rows.size());
    for (const GameRecord& row : rows)
        lines.push_back(row.txtgamecode + ' ' + row.txtmatchamount + ' ' + row.txtwinlossamount + ' ' +
                        row.winlossTone);
    return lines;
}

TEST_F(GameHistory, ShowsEachGamesRecordNewestFirstAndOpensOnLudo) {
    openSignedIn();
    const auto rival = world.addPlayer("Kabir").account.id;
    playGame(Game::Ludo, "111111", {player.account.id, rival}, 10, player.account.id);
    // Sets the two Ludo games a second apart, so that newest first has one right order.
    world.advance(1);
    playGame(Game::Ludo, "222222", {player.account.id, rival}, 25, rival);
    playGame(Game::Snakes, "333333", {player.account.id, rival}, 5, player.account.id);

    GameRecordUI& records = wallet().gameRecordUI;
    records.Action_Records_Open();
    settle();
    EXPECT_TRUE(records.canvas.visible() && !overlayIsUp());
    EXPECT_THAT(shown(rowsOf<GameRecord>(records.gameRecordes)),
                ::testing::ElementsAre("222222 25 -25 loss", "111111 10 +10 gain"));
    EXPECT_FALSE(records.LudoRecordButton.interactable());

    records.SnlRecordButton.click();
    settle();
    EXPECT_THAT(shown(rowsOf<GameRecord>(records.gameRecordes)), ::testing::ElementsAre("333333 5 +5 gain"));
    EXPECT_TRUE(records.LudoRecordButton.interactable() && !records.SnlRecordButton.interactable());
    records.SnlRecordButton.click();
    EXPECT_EQ(phone.network.requestsTo("snl-game-history").size(), 1U) << "the chosen tab does not answer";

    // Closed on the Snakes tab, the panel opens on Ludo again, with its two games.
    records.OnCloseButtonClick();
    records.Action_Records_Open();
    settle();
    EXPECT_FALSE(records.LudoRecordButton.interactable());
    EXPECT_EQ(records.gameRecordes.count(), 2);
}

TEST_F(GameHistory, ShowsResultsAndDatesByTheirTable) {
    openSignedIn();
    // A result of 0 reads "+0", and time 0 reads "--". The fraction 2.5, and 4294967296, which is
    // 2^32 and too large for 32 bits, are shown as they came, without sign or tone. A time may be
    // milliseconds in a string; "soon" is not a number and stays as text.
    answer("game_history", R"({"status": 1, "data": [
        {"room": "A", "fees": 10, "pl": 0, "created_at": 0},
        {"room": "B", "fees": 10.5, "pl": 2.5, "created_at": "1700000000000"},
        {"room": "C", "fees": 10, "pl": 4294967296, "created_at": "soon"}]})");
    wallet().gameRecordUI.Action_Records_Open();
    settle();
    const auto rows = rowsOf<GameRecord>(wallet().gameRecordUI.gameRecordes);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].txtwinlossamount + rows[0].winlossTone + rows[0].txtdatetime, "+0plain--");
    EXPECT_EQ(rows[1].txtmatchamount + ' ' + rows[1].txtwinlossamount + rows[1].winlossTone, "10.5 2.5plain");
    EXPECT_EQ(rows[1].txtdatetime,
              QLocale().toString(QDateTime::fromMSecsSinceEpoch(1'700'000'000'000), "dd/MM/yyyy hh:mm AP"));
    EXPECT_EQ(rows[2].txtwinlossamount + rows[2].winlossTone + rows[2].txtdatetime, "4294967296plainsoon");
}

TEST_F(GameHistory, KeepsItsRowsWhenAReplyIsRefusedOrCannotBeRead) {
    openSignedIn();
    answer("game_history", R"({"status": 1, "data": [{"room": "A", "fees": 1, "pl": 1, "created_at": 0}]})");
    GameRecordUI& records = wallet().gameRecordUI;
    records.Action_Records_Open();
    settle();

    // In turn a refusal, a body that is not JSON, a row without its fields, and an unknown status.
    // All keep the old row, but only the second and third, which cannot be read, bring the toast.
    for (const char* body : {R"({"status": 0, "message": "No"})", "<html>", R"({"status": 1, "data": [{}]})",
                             R"({"status": 3, "data": []})"}) {
        phone.toasts.clear();
        answer("game_history", body);
        // Goes to the other tab and back, because the chosen tab does not ask again.
        records.OnSnlButtonClick();
        records.OnLudoButtonClick();
        settle();
        EXPECT_EQ(records.gameRecordes.count(), 1) << body;
        EXPECT_FALSE(overlayIsUp()) << body;
        EXPECT_EQ(noticed(Constant::somethingWentWrong),
                  QByteArray(body).contains("data\": [{}]") || QByteArray(body) == "<html>")
            << body;
    }

    // An empty list in a good reply is an answer, unlike the failures above, and clears the rows.
    answer("game_history", R"({"status": 1, "data": []})");
    records.OnSnlButtonClick();
    records.OnLudoButtonClick();
    settle();
    EXPECT_EQ(records.gameRecordes.count(), 0);
}

TEST_F(GameHistory, DropsTheReplyOfATabThatIsNoLongerChosen) {
    openSignedIn();
    answer("game_history", R"({"status": 1, "data": [{"room": "L", "fees": 1, "pl": 1, "created_at": 0}]})");
    answer("snl-game-history",
           R"({"status": 1, "data": [{"room": "S", "fees": 1, "pl": 1, "created_at": 0}]})");
    // Ludo's request is slow and the Snakes one, sent a second later, is quick. The Snakes reply
    // comes soon after the first second, Ludo's not before the second, so the outdated reply
    // arrives last and would replace the rows if it were not dropped.
    phone.network.latency = [] { return 2.0; };
    wallet().gameRecordUI.Action_Records_Open();
    world.advance(1);
    phone.network.latency = [] { return 0.01; };
    wallet().gameRecordUI.OnSnlButtonClick();
    settle();
    ASSERT_EQ(wallet().gameRecordUI.gameRecordes.count(), 1);
    EXPECT_EQ(wallet().gameRecordUI.gameRecordes.at<GameRecord>(0).txtgamecode, "S");
    EXPECT_FALSE(overlayIsUp());
}

} // namespace
} // namespace marvolt::testing
