/*
 * Checks how a match ends and what that does to the screens, the reports and the money of both
 * players. The tests start from the `Match` fixture, where each player has paid 50, and drive the
 * controllers in virtual time. Joined reports read Asha's first, so "YN" means that she reported a
 * win and Bilal a loss. The balances follow from 500 at the outset: 450 once the stake is paid,
 * and 550 for the winner of the pot of 100.
 */
#include "snakes/Match.h"
#include "snakes/pairing/RematchUI.h"

namespace marvolt::testing {
namespace {

using namespace snakes;
using ::testing::Contains;

TEST_F(Match, BothPawnsHomeWinThePotAndNothingLaterChangesThat) {
    bringAshaHome();
    // Both faces are read from Bilal's side: `copyOf(0)` is his copy of Asha's pawn, and `pawn(2)`
    // is his own.
    EXPECT_EQ(faceOf(copyOf(0)), "face-happy");
    EXPECT_EQ(faceOf(pawn(2)), "face-sad");
    // Set after the win is decided, so the screens and the reports below must come out as if it
    // had not been.
    asha.rooms().setRoomProperties({{RoomKey::gameLost, 0}});
    world.advance(2.5);

    WinLostUI& won = asha.match()->results;
    const WinLostUI& lost = bilal.match()->results;
    // The first report waits for the other one, which settles the match.
    EXPECT_EQ(won.noteText.text(),
              "Your result is noted. The match is settled once your opponent reports theirs.");
    EXPECT_EQ(won.roomCodeText.text(), "Room Code : " + bilal.match()->ui.roomCodeText.text());
    EXPECT_EQ(QStringList({lost.WinuserNameText.text(), lost.winAmountText.text(), lost.userNameText.text(),
                           lost.LostAmountText.text()}),
              QStringList({"Asha", "100", "Bilal", "50"}));

    // Asha's departure must not turn Bilal's loss into a win, even after 90 seconds without her.
    won.OnClickBtnHome();
    world.advance(90);
    EXPECT_TRUE(asha.isHome());
    ASSERT_TRUE(bilal.match());
    EXPECT_TRUE(lost.LostUI.visible());
    EXPECT_EQ(asha.reports() + bilal.reports(), "YN");
    EXPECT_EQ(asha.money(), 550);
    EXPECT_EQ(bilal.money(), 450);
}

TEST_F(Match, AReportWaitsWhileTheOpponentIsInTheRoomAndTheRoomSettlesAQuarrel) {
    // Bilal makes no call about the match, as on the pairing screen, but is in its room.
    bilal.network.withhold("update-game-time");
    // The claim is posted straight to the server while the match still goes on. Asha's balance
    // stays at 450, so her word alone has settled nothing.
    const QString code = asha.match()->ui.roomCodeText.text();
    const Json early =
        world.post("end-game", {{"token", asha.player.token}, {"roomCode", code}, {"winningStatus", "Y"}});
    EXPECT_EQ(early["status"], 2);
    world.advance(backend::GameRecords::absentAfter + 5);
    EXPECT_EQ(asha.money(), 450);

    bilal.network.unscript("update-game-time");
    // Time-outs may have passed the turn meanwhile, so either player can be the thrower. A 3 earns
    // no second throw and hands the turn to Bilal. He then takes each pawn from 97 to 99 with a 2,
    // and the first pawn home lets him throw again.
    if (thrower() == &asha) move(0, 3);
    place(2, 97);
    place(3, 97);
    move(2, 2);
    move(3, 2);
    world.advance(5);
    EXPECT_EQ(asha.reports() + bilal.reports(), "NY");
    EXPECT_EQ(bilal.money(), 550);
    EXPECT_EQ(asha.money(), 450);
}

// No time passes between the two calls, so their order alone decides. Asha quits as well, yet hers
// is the win.
TEST_F(Match, OfTwoQuitsTheFirstLoses) {
    bilal.match()->quitting.OnYesButtonClick();
    asha.match()->quitting.OnYesButtonClick();
    world.advance(5);
    EXPECT_TRUE(asha.isHome() && bilal.isHome());
    EXPECT_EQ(asha.reports() + bilal.reports(), "YN");
}

TEST_F(Match, WithoutAnAnswerToTheReportTheQuitAndHomeStillLeave) {
    for (SnakesPlayer* player : both) player->network.withhold("end-game");
    asha.match()->quitting.OnYesButtonClick();
    world.advance(3);
    WinLostUI& results = bilal.match()->results;
    EXPECT_TRUE(results.WinnerUI.visible());
    results.OnClickBtnHome();
    // The first tap on Home leaves Bilal on the results even after this wait. The second takes him
    // home within a second, though the report is still unanswered.
    world.advance(WinLostUI::longestWait);
    EXPECT_TRUE(asha.isHome());
    ASSERT_FALSE(bilal.isHome());

    results.OnClickBtnHome();
    world.advance(1);
    EXPECT_TRUE(bilal.isHome());
    EXPECT_EQ(asha.reports() + bilal.reports(), "NY");
}

const std::array<void (*)(SnakesPlayer&), 5> waysToVanish{
    [](SnakesPlayer& player) { player.match()->ui.OnClickBtnHome(); },
    [](SnakesPlayer& player) { player.network.dropLinks(); },
    [](SnakesPlayer& player) { player.network.online = false; },
    [](SnakesPlayer& player) { player.network.script("update-game-time", R"({"status":3})"); },
    [](SnakesPlayer& player) { player.app().scenes.load(SceneNumber::boot); },
};

// The parameter is an index into `waysToVanish`, and the suite takes its range from the array's
// size, so a way added there needs only the array's length changed.
struct Vanishing : Match, ::testing::WithParamInterface<std::size_t> {};

TEST_P(Vanishing, LeavesTheWinToTheOpponent) {
    waysToVanish.at(GetParam())(asha);
    world.advance(25);
    EXPECT_TRUE(asha.isHome());
    EXPECT_THAT(bilal.toasts, Contains("Asha has left the game"));
    // Asha sends no report in any of these ways; Bilal's alone must bring him the pot.
    EXPECT_EQ(asha.reports() + bilal.reports(), "Y");
    EXPECT_EQ(bilal.money(), 550);
}

INSTANTIATE_TEST_SUITE_P(Ways, Vanishing, ::testing::Range<std::size_t>(0, waysToVanish.size()));

TEST_F(Match, LeavingTheScreenTellsBothAndCoversTheBoardForTwoSeconds) {
    asha.platform().lifecycle.setAway(true);
    // Just short of the two seconds, so the cover must still be up.
    world.advance(1.9);
    EXPECT_THAT(bilal.toasts, Contains("Waiting for opponent."));
    EXPECT_TRUE(asha.app().hud.Hud.visible());
    world.advance(10);
    EXPECT_FALSE(asha.app().hud.Hud.visible());
    EXPECT_TRUE(asha.isPlaying());
}

TEST_F(Match, ARematchIsANewPaidMatchWhichWhoeverAskedFirstOpens) {
    const QString firstCode = asha.match()->ui.roomCodeText.text();
    bringAshaHome();
    world.advance(3);
    bilal.match()->results.OnClickBtnRematch();
    world.advance(20);
    EXPECT_EQ(bilal.app().scenes.activeName(), "Restart");
    EXPECT_EQ(asha.match()->results.noteText.text(), "Bilal wants a rematch!");

    asha.match()->results.OnClickBtnRematch();
    world.advance(1);
    ASSERT_TRUE(asha.isPlaying() && bilal.isPlaying());
    // Bilal asked first and so has the first throw, which Asha had in the match before.
    EXPECT_EQ(thrower(), &bilal);
    EXPECT_NE(asha.match()->ui.roomCodeText.text(), firstCode);
    EXPECT_EQ(asha.network.requestsTo("request-game").size(), 2U);
    // Each has paid a second stake of 50: Asha has 550 less 50, Bilal 450 less 50.
    EXPECT_EQ(asha.money(), 500);
    EXPECT_EQ(bilal.money(), 400);
}

TEST_F(Match, ARematchAskedForJustBeforeTheLineGoesSaysThatItWasLost) {
    bringAshaHome();
    world.advance(3);
    asha.match()->results.OnClickBtnRematch();
    // No time passes between the request and the break, so the note must give way to the news of
    // the loss within half a second.
    asha.network.dropLinks();
    world.advance(0.5);
    ASSERT_TRUE(asha.match());
    EXPECT_FALSE(asha.rooms().isConnected());
    EXPECT_EQ(asha.match()->results.noteText.text(), "The connection to your opponent was lost.");
}

TEST_F(Match, ARefusedRematchSaysWhyAndHasAWayOut) {
    bringAshaHome();
    world.advance(3);
    // Scripted only now, because the first match needed the same request to succeed.
    bilal.network.script("request-game", R"({"status":0,"message":"Too poor"})");
    bilal.match()->results.OnClickBtnRematch();
    world.advance(1);
    RematchUI& rematch = bilal.app().scenes.find<RestartScene>()->rematch;
    EXPECT_EQ(rematch.infoText.text(), "Too poor");
    EXPECT_FALSE(bilal.rooms().inRoom());
    rematch.OnClickBtnHome();
    EXPECT_TRUE(bilal.reaches(SceneNumber::boot, 1));
}

} // namespace
} // namespace marvolt::testing
