/*
 * Runs two app windows against one backend, so that what one player does shows up in the other's
 * window. The steps form a chain: money added early is there for the later games, and the games
 * leave the records, transactions and winnings that the last part looks up. Steps that later ones
 * build on are asserted and end the test when they fail, while the readings at the end are mostly
 * expectations, so that one wrong history does not hide the next.
 */
#include "Testing.h"
#include "support/SignUp.h"

namespace marvolt::testing {
namespace {

/// A newcomer's first evening, cut short: two players sign up, try the computer, add money, meet at a quick
/// table that one of them falls out of and comes back to, play Snakes and Ladders, read what happened,
/// withdraw and log out.
TEST(Journey, TwoNewcomersPlayEveryKindOfGameComeBackToATableAndWithdrawTheirWinnings) {
    const BackendProgram backend;
    DrivenApp asha(backend.apiUrl(), DrivenApp::Display::Offscreen, backend.appSettings());
    DrivenApp bala(backend.apiUrl(), DrivenApp::Display::Offscreen, backend.appSettings());
    ASSERT_EQ(signUp(asha, backend, "Asha", "9876543210"), "ok");
    ASSERT_EQ(signUp(bala, backend, "Bala", "9876543211"), "ok");

    ASSERT_EQ(asha.run({"tap Action_AIColor_Open", "tap chooseSeats:2", "tap Action_AIColor_OK",
                        "see Computer", "tap dice:0", "key back", "tap Action_Exit_Yes", "see Vs Computer"}),
              "ok");
    // The sign-up leaves 500 in the account, so a deposit of 100 has to show as 600 in the lobby.
    ASSERT_EQ(deposit(asha, "UPI", "100", "Pay"), "ok");
    ASSERT_EQ(asha.run({"see 600"}), "ok");

    const QStringList quickTable{"tap Action_Open_Random_Money:QuickMatch", "tap Action_Quick_Random_Money"};
    ASSERT_EQ(asha.run(quickTable), "ok");
    ASSERT_EQ(bala.run(quickTable), "ok");
    // At this table of two the opponent's tokens belong to seat 2. Waiting for one of them proves
    // that both players are seated before Bala's app is restarted.
    ASSERT_TRUE(asha.shows("token:2:1"));
    bala.restart();
    ASSERT_TRUE(bala.shows("token:0:1")) << "the lobby takes a player back to the table that is still on";
    // Leaving by the exit dialog, unlike the restart, gives up the game, which is what makes Asha
    // the winner on the next line.
    ASSERT_EQ(bala.run({"key back", "tap Action_Exit_Yes", "see Vs Computer"}), "ok");
    ASSERT_EQ(asha.run({"see You are a winner", "tap Action_Back", "see Vs Computer"}), "ok");

    const QStringList snakes{"tap OnClickSNL", "pick priceDropDownList 50", "tap joinGameButtonClick"};
    ASSERT_EQ(asha.run(snakes), "ok");
    ASSERT_EQ(bala.run(snakes), "ok");
    ASSERT_TRUE(asha.shows("pawn:3"));
    ASSERT_EQ(bala.run({"tap OnClickBtnQuitGame", "tap OnYesButtonClick", "see Vs Computer"}), "ok");
    // Each player picked an entry of 50, so the one who stays wins 2 x 50 = 100 coins. Her game
    // record then shows +₹ 50, the 100 won less her own entry.
    ASSERT_EQ(asha.run({"see You've won 100 coins", "tap OnClickBtnHome", "see Vs Computer"}), "ok");

    EXPECT_EQ(
        asha.run({"tap Action_Records_Open", "see Room", "tap OnSnlButtonClick", "see +₹ 50",
                  "tap OnCloseButtonClick", "tap Action_MyAccount_Open", "tap Action_MyTrans_Open",
                  "see +₹ 100", "tap Action_MyTrans_Close", "tap Action_MyAccount_Close",
                  "tap LeaderboardScreen.Show", "see Asha", "tap Action_Close", "tap Action_MyAccount_Open"}),
        "ok");
    // The request is only placed, not paid out, so the withdrawal list has to show it as pending.
    EXPECT_EQ(asha.run({"tap Action_Open_Withdrwal", "tap Action_Open_UPI_With", "type inpUpiid asha@bank",
                        "type inpUpiamount 50", "tap Action_Withdrwal_UPI_Requrest",
                        "see Withdrawal request placed successfully.", "sleep 1", "tap Action_Close_UPI_With",
                        "tap Action_Close_Withdrwal", "tap Action_Withdrwal_Rec_Open", "see Pending",
                        "tap Action_Withdrwal_Rec_Close", "tap Action_MyAccount_Close"}),
              "ok");
    EXPECT_EQ(asha.run({"tap Action_Settings_Open", "tap Action_LogOut", "see Login"}), "ok");
    EXPECT_THAT(asha.quit(), ::testing::IsEmpty());
    EXPECT_THAT(bala.quit(), ::testing::IsEmpty());
}

} // namespace
} // namespace marvolt::testing
