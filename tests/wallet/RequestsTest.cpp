/*
 * Opens each of the wallet's lists once in developer mode and checks the form behind it. The token
 * must come first and the session data second, both with the right values, and the address must be
 * the API's base URL followed by the path.
 */
#include "wallet/HistoryFixture.h"

namespace marvolt::testing {
namespace {

using Requests = HistoryFixture;

TEST_F(Requests, EachListPostsTheTokenAndInDeveloperModeTheSessionData) {
    // Set before the restart and the sign-in, so the session starts in developer mode.
    phone.settings.developerMode = true;
    phone.restart();
    openSignedIn();
    Wallet& w = wallet();
    const std::vector<std::pair<QString, std::function<void()>>> calls = {
        {"game_history", [&] { w.gameRecordUI.Action_Records_Open(); }},
        {"snl-game-history", [&] { w.gameRecordUI.OnSnlButtonClick(); }},
        {"transactions_history", [&] { w.histories.Action_MyTrans_Open(); }},
        {"withdrawl_history", [&] { w.histories.Action_Withdrwal_Rec_Open(); }},
        {"referral_records", [&] { w.histories.Action_Refral_Open(); }},
        {"leaderboard", [&] { w.leaderboard.Show(); }},
        {"bonus-distribution", [&] { w.bonus.Show(); }},
    };
    for (const auto& [path, call] : calls) {
        call();
        settle();
        const auto requests = phone.network.requestsTo(path);
        // Exactly one request per list, so an opening that asks twice fails. It stops the test
        // because back() below needs a non-empty list.
        ASSERT_EQ(requests.size(), 1U) << path.toStdString();
        const Form form = requests.back().form();
        EXPECT_EQ(form.names(), QStringList({"token", "session-data"})) << path.toStdString();
        EXPECT_EQ(form.value("token"), player.token);
        EXPECT_EQ(form.value("session-data"), phone.settings.sessionData);
        EXPECT_EQ(requests.back().url.toString(), app().defaults.APIURL + path);
    }
}

} // namespace
} // namespace marvolt::testing
