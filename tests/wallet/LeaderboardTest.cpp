/*
 * Follows the leaderboard and the bonus table from real games or scripted replies to the rows on
 * screen. Opening a screen sends a request, and settle() lets the reply arrive before the rows are
 * read. The tests also cover switching tabs on data already held, refusals that close the panel,
 * replies that end the session, and the refresh button's countdown.
 */
#include "wallet/HistoryFixture.h"

namespace marvolt::testing {
namespace {

using ::testing::ElementsAre;
using Leaderboard = HistoryFixture;

// Puts rank, username and games into one line per row. The last two go into a single arg() call,
// which replaces them in one pass, so a username that contains "%3" is not filled in by mistake.
std::vector<QString> shown(const std::vector<LeaderboardData>& rows) {
    std::vector<QString> lines;
    lines.reserve(rows.size());
    for (const LeaderboardData& row : rows)
        lines.push_back(QString("%1 %2 %3").arg(row.rank).arg(row.username, row.games));
    return lines;
}

TEST_F(Leaderboard, RanksTheWinnersAndSwitchesTabsWithoutAsking) {
    openSignedIn();
    const auto kabir = world.addPlayer("Kabir").account.id;
    const auto asha = player.account.id;
    // Kabir wins both Ludo games and Asha the Snakes game, so the ranking must add up wins across
    // games: 2 against 1. Each room has its own number because stakes are placed and settled by
    // game and room.
    for (const char* room : {"1", "2"}) playGame(backend::Game::Ludo, room, {asha, kabir}, 10, kabir);
    playGame(backend::Game::Snakes, "3", {asha, kabir}, 10, asha);

    LeaderboardScreen& board = wallet().leaderboard;
    board.Show();
    settle();
    ASSERT_TRUE(board.canvas.visible());
    EXPECT_THAT(shown(rowsOf<LeaderboardData>(board.myScroller)), ElementsAre("1 Kabir 2", "2 Asha 1"));
    EXPECT_TRUE(board.leaderboardViews[0].selected());

    // Numbers come as strings and strings as numbers on purpose. The monthly entry with username 2
    // and games "3" must read "1 2 3", where the leading 1 is the rank. The rows show the
    // username, so an empty name does no harm.
    answer("leaderboard",
           R"({"status": 1, "data": {"daily": [], "weekly": [{"name": "n", "username": "u", "games": 7}],
                              "monthly": [{"name": 1, "username": 2, "games": "3"}, {"name": "", "username": "b", "games": 0}]}})");
    board.On_Refresh();
    settle();
    EXPECT_EQ(board.myScroller.count(), 0) << "an empty ranking is an empty list";
    // Counted just before the click, so the later check sees the sound of this one tab change and
    // not those of earlier steps.
    const int sounds = static_cast<int>(phone.audio.played.size());
    board.leaderboardViews[2].tabButton.click();
    EXPECT_THAT(shown(rowsOf<LeaderboardData>(board.myScroller)), ElementsAre("1 2 3", "2 b 0"));
    EXPECT_TRUE(board.leaderboardViews[2].selected() && !board.leaderboardViews[0].selected());
    EXPECT_EQ(static_cast<int>(phone.audio.played.size()), sounds + 1);
    // The two requests are the opening and the refresh. The tab change showed the monthly rows
    // from the reply already received.
    EXPECT_EQ(phone.network.requestsTo("leaderboard").size(), 2U);
}

TEST_F(Leaderboard, ClosesOnARefusalAndEndsARefusedSession) {
    openSignedIn();
    LeaderboardScreen& board = wallet().leaderboard;
    // A refusal with its own message shows that message. An empty body, and a success that lacks
    // the weekly and monthly lists, both count as unreadable and give the general notice.
    for (const auto& [body, notice] : std::vector<std::pair<QByteArray, QString>>{
             {R"({"status": 0, "message": "Closed today"})", "Closed today"},
             {"", Constant::somethingWentWrong},
             {R"({"status": 1, "data": {"daily": []}})", Constant::somethingWentWrong}}) {
        // A scripted body serves one request, so it has to be set again before each opening.
        answer("leaderboard", body);
        board.Show();
        settle();
        EXPECT_FALSE(board.canvas.visible() || overlayIsUp()) << body.toStdString();
        EXPECT_TRUE(noticed(notice)) << body.toStdString();
    }
    // Status 3 is handled apart from the plain refusal with status 0: it takes the app back to the
    // boot scene.
    answer("leaderboard", R"({"status": 3, "message": "Gone"})");
    board.Show();
    EXPECT_TRUE(phone.reaches(SceneNumber::boot, 2));
}

TEST_F(Leaderboard, RefreshLocksItselfForAMinuteCountingDown) {
    openSignedIn();
    Button& refresh = wallet().leaderboard.RefreshBtn;
    wallet().leaderboard.Show();
    settle();
    refresh.click();
    // The first label is read before the clock moves, so labels[n] is the text n seconds after the
    // click.
    std::vector<QString> labels{refresh.text()};
    for (int second = 1; second <= 60; ++second) {
        world.advance(1);
        labels.push_back(refresh.text());
        // The last second is left out because the button unlocks at 60.
        if (second < 60) EXPECT_FALSE(refresh.interactable()) << second;
    }
    EXPECT_EQ(labels[0], "Refresh");
    // After n seconds the label shows 61 - n: 60 after the first and 2 after the 59th. At the
    // 60th, where 1 would follow, the plain label is already back.
    EXPECT_EQ(labels[1], "Refresh (60)");
    EXPECT_EQ(labels[59], "Refresh (2)");
    EXPECT_EQ(labels[60], "Refresh");
    EXPECT_TRUE(refresh.interactable());
    // One request for the opening and one for the click. The countdown itself sends none.
    EXPECT_EQ(phone.network.requestsTo("leaderboard").size(), 2U);
}

TEST_F(Leaderboard, TheBonusTableShowsTheLastReplyAsSent) {
    openSignedIn();
    BonusDistribution& bonus = wallet().bonus;
    bonus.Show();
    settle();
    ASSERT_TRUE(bonus.canvas.visible());
    EXPECT_EQ(bonus.myScroller.count(), 5);
    EXPECT_EQ(bonus.myScroller.at<BonusDistributionData>(0), (BonusDistributionData{"10", "5"}));
    // Only the start is compared, as the rest of the text comes from the backend.
    EXPECT_TRUE(bonus.txtDateMsg.text().startsWith("For "));

    // An empty distribution is a valid reply: it clears the five earlier rows, and the note and
    // date appear exactly as sent.
    answer("bonus-distribution",
           R"({"status": 1, "data": {"distribution": [], "note": "None this week", "date": "1 May"}})");
    bonus.Show();
    settle();
    EXPECT_EQ(bonus.myScroller.count(), 0);
    EXPECT_EQ(bonus.txtMsg.text() + ", " + bonus.txtDateMsg.text(), "None this week, 1 May");

    answer("bonus-distribution", R"({"status": 0, "message": "Later"})");
    bonus.Show();
    settle();
    EXPECT_FALSE(bonus.canvas.visible());
    EXPECT_TRUE(noticed("Later"));
    // A refusal closes the panel without touching its texts, so the note of the last good reply is
    // still there.
    EXPECT_EQ(bonus.txtMsg.text(), "None this week");

    answer("bonus-distribution", R"({"status": 2})");
    bonus.Show();
    EXPECT_TRUE(phone.reaches(SceneNumber::boot, 2));
}

} // namespace
} // namespace marvolt::testing
