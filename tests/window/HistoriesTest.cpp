/*
 * Walks one fresh account through its transactions, withdrawals, referrals, help, game records and
 * leaderboard, in a single window against a backend of its own. A batch of taps closes the panels
 * it opened or leaves them for a later batch to close, so the batches depend on their order. The
 * test ends by expecting an empty report from quitting the app.
 */
#include "Testing.h"
#include "support/SignUp.h"

namespace marvolt::testing {
namespace {

TEST(Histories, ShowWhatTheLedgerHoldsAndOpenEveryPanel) {
    const BackendProgram backend;
    DrivenApp app(backend.apiUrl(), DrivenApp::Display::Offscreen, R"({"developerMode": true})");
    ASSERT_EQ(signUp(app, backend, "Asha", "9876543210"), "ok");

    EXPECT_EQ(app.run({"tap Action_MyAccount_Open", "tap Action_MyTrans_Open", "see +₹ 500", "see Success"}),
              "ok");
    // A screen reader hears what the row shows, and the type that only the detail draws.
    EXPECT_THAT(app.ask("voice").section(' ', 1).split('|'),
                ::testing::Contains("Transaction 1: BONUS, +₹ 500, Success"));
    // The taps count rows from 0 while the spoken names count from 1, so Action_TransDetail_Open:0
    // opens Transaction 1.
    EXPECT_EQ(app.run({"tap Action_TransDetail_Open:0", "see BONUS", "tap Action_TransDetail_Close",
                       "tap Action_MyTrans_Close"}),
              "ok");
    EXPECT_EQ(
        app.run({"tap Action_Withdrwal_Rec_Open", "see No withdrawals yet", "tap Action_Withdrwal_Rec_Close",
                 "tap Action_Refral_Open", "see Nobody has joined", "tap Action_Refral_Close"}),
        "ok");
    EXPECT_EQ(app.run({"tap BonusDistribution.Show", "see 10 games", "tap Action_Close", "tap FaqScreen.Show",
                       "tap OnChangeLanguageButtonClick", "tap OnQustionButtonClick:0"}),
              "ok");
    // The answer dims the whole page, its bar and language button too.
    const std::optional<QRectF> answer = app.where("faqPopupCanvas");
    const std::optional<QRectF> language = app.where("OnChangeLanguageButtonClick");
    // Both areas are dereferenced next, and reading an empty optional is undefined, so the test
    // stops here if either is missing.
    ASSERT_TRUE(answer && language);
    EXPECT_TRUE(answer->contains(*language));
    // The panels close from the top down: the answer, the help page, then the account page that
    // was opened first.
    EXPECT_EQ(app.run({"tap OnOkButtonClick", "tap Action_Close", "tap Action_MyAccount_Close"}), "ok");
    EXPECT_EQ(app.run({"tap Action_Records_Open", "see No games here yet", "tap OnSnlButtonClick",
                       "tap OnCloseButtonClick", "tap LeaderboardScreen.Show", "see Nobody has won",
                       "tap OnLeaderboardChangeButtonClick:2", "tap On_Refresh", "see Refresh (",
                       "tap Action_Close"}),
              "ok");
    EXPECT_THAT(app.quit(), ::testing::IsEmpty());
}

} // namespace
} // namespace marvolt::testing
