/*
 * Plays turns at an offline table and checks who moves next, which lives are lost and how the game
 * ends. A test places tokens, rolls a chosen face for the seat in turn, taps a token and lets
 * simulated time run, because walks, captures and turn changes take time to finish. Two players
 * sit at 0 and 2, and seat 0 begins; with four, seat 3 begins. Seat 2's index plus 26, modulo 52,
 * gives the cell as seat 0 counts it.
 */
#include "OfflineFixture.h"

namespace marvolt::testing {
namespace {

using ::testing::IsEmpty;
using OfflineTurn = OfflineFixture;

TEST_F(OfflineTurn, ThreeSixesLoseTheTurnAndAUselessDiePassesIt) {
    sit(4);
    ASSERT_EQ(table->CurrentTurn, 3);
    for (int i = 0; i < 3; ++i) roll(6);
    world.advance(1.9);
    EXPECT_EQ(chips(3), (Numbers{6, 6, 6}));
    world.advance(0.1);
    EXPECT_EQ(table->CurrentTurn, 0);
    EXPECT_THAT(chips(3), IsEmpty());
    EXPECT_EQ(table->Game[3].indexes(), (Numbers{-1, -1, -1, -1}));

    // With seat 0's tokens all in the yard a 3 is of no use, so the turn passes by itself between
    // 1.4 and 1.5 s after the roll.
    roll(3);
    world.advance(1.4);
    EXPECT_EQ(table->CurrentTurn, 0);
    world.advance(0.1);
    EXPECT_EQ(table->CurrentTurn, 1);
}

TEST_F(OfflineTurn, SeveralDiceAreSpentOneByOneThroughTheChooser) {
    sit();
    // Token 1 walks 11 + 6 + 3 = 20, the other 6 brings token 2 out to 0, and token 0, three cells
    // from home, can use nothing but the 3.
    put(0, {53, 11, -1, 56});
    for (const int face : {6, 6, 3}) roll(face);

    auto& chooser = table->chooser;
    token(0, 0).click();
    EXPECT_FALSE(chooser.dbuttons[0].interactable());
    EXPECT_TRUE(chooser.dbuttons[2].interactable());

    token(0, 1).click();
    const double middle = chooser.ValueSelectionPanel.x() + chooser.valueSelectionContainer.x();
    EXPECT_GE(middle - chooser.containerWidth() / 2, ValueChooser::minScreenX);
    chooser.dbuttons[1].click();
    // The second tap must not spend another die: one 6 and the 3 remain.
    chooser.dbuttons[1].click();
    EXPECT_EQ(chips(0), (Numbers{6, 3}));
    world.advance(1.2);

    token(0, 2).click();
    EXPECT_FALSE(chooser.ValueSelectionPanel.visible()) << "only the 6 opens the yard";
    world.advance(0.5);
    token(0, 1).click();
    world.advance(1);
    EXPECT_EQ(table->Game[0].indexes(), (Numbers{53, 20, 0, 56}));
    EXPECT_EQ(table->CurrentTurn, 2);
}

TEST_F(OfflineTurn, OnlyALoneTokenOffTheSafeCellsIsCaptured) {
    // Seat 2's 31 is seat 0's cell 31 + 26 - 52 = 5, where 2 + 3 lands: one token there is sent
    // back, two stay. Its 34 is cell 8, a safe one, so 5 + 3 captures nothing. A capture keeps the
    // turn with seat 0.
    const struct {
        int from;
        Numbers others, afterwards;
    } cases[] = {{2, {31}, {-1}}, {2, {31, 31}, {31, 31}}, {5, {34}, {34}}};
    for (const auto& [from, others, afterwards] : cases) {
        sit();
        put(0, {from});
        put(2, others);
        roll(3);
        token(0, 0).click();
        world.advance(4);
        for (int number = 0; number < std::ssize(others); ++number)
            EXPECT_EQ(token(2, number).Index, afterwards[number]);
        EXPECT_EQ(table->CurrentTurn, others == afterwards ? 2 : 0);
    }
}

TEST_F(OfflineTurn, ACapturedTokenRunsBackCellByCell) {
    sit();
    put(0, {33});
    // Seat 2's 10 is seat 0's cell 36, which 33 + 3 reaches.
    put(2, {10});
    roll(3);
    token(0, 0).click();

    Player_Ludo& victim = token(2, 0);
    Numbers seen{10};
    const Seconds tapped = world.timeline.now();
    world.advanceUntil([&] {
        // The index is taken from where the token is drawn, not from its Index field, and recorded
        // on a change, so a skipped cell would show as a gap in the list.
        if (const int index = victim.indexAt(victim.x(), victim.y()); index != seen.back())
            seen.push_back(index);
        return !victim.IsActive;
    });
    EXPECT_EQ(seen, (Numbers{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_NEAR(world.timeline.now() - tapped, 4 * 0.12 + 11 * 0.07 + 0.2, 0.02);
    EXPECT_EQ(phone.audio.played.count("clipMove"), 4);
    world.advance(0.1);
    EXPECT_EQ(victim.position(), victim.StartPos);
}

TEST_F(OfflineTurn, ASixIsDroppedWhileAnExtraTurnIsPending) {
    sit();
    put(0, {50, 53});
    roll(6);
    roll(3);
    // 50 + 6 and 53 + 3 both reach 56, yet SpecialMove stands at 1 after the two arrivals. The 6
    // rolled next brings it to 0 and leaves no die to play, although the tokens in the yard could
    // have used it.
    for (const auto [number, die] : {std::pair(0, 6), std::pair(1, 3)}) {
        token(0, number).click();
        table->Action_DButton_Move(die);
        world.advance(2.5);
    }
    EXPECT_EQ(table->UIPlayer[0].HomeParticle.timesPlayed(), 2);
    ASSERT_EQ(table->SpecialMove, 1);

    roll(6);
    EXPECT_EQ(table->CurrentTurn, 0);
    EXPECT_EQ(table->SpecialMove, 0);
    EXPECT_THAT(table->DiceArray, IsEmpty());
    EXPECT_THAT(chips(0), IsEmpty());
}

TEST_F(OfflineTurn, TheCountdownHurriesAndTheFourthMissPutsTheSeatOut) {
    sit();
    put(0, {8});
    const Text& timer = table->UIPlayer[0].Timertext;
    world.advance(20.9);
    EXPECT_EQ(timer.text(), "11");
    EXPECT_FALSE(heard("clipBeQuick"));
    world.advance(4.1);
    EXPECT_EQ(timer.text(), "06");
    EXPECT_TRUE(heard("clipBeQuick") && heard("clipclock"));
    world.advance(6);
    EXPECT_EQ(table->CurrentTurn, 2);
    EXPECT_EQ(table->UIPlayer[0].Health[2].sprite(), table->UIPlayer[0].HealthOff);

    // Six more countdowns alternate from seat 2 on, so seat 0 misses for the fourth time and goes
    // out, while seat 2 has missed three times and wins.
    world.advance(6 * 31);
    EXPECT_TRUE(table->UIPlayer[0].LeftImage.visible());
    EXPECT_FALSE(token(0, 0).visible());
    EXPECT_THAT(table->Game[0].Way[8]->Players, IsEmpty());
    EXPECT_EQ(table->referee.Winner, Numbers{2});
    EXPECT_FALSE(phone.audio.sources.at("ADSClock").playing);
}

TEST_F(OfflineTurn, AnExpiryWaitsForTheWalkOrTheRollAndPassesTheTurnOnce) {
    sit(4);
    put(3, {1});
    put(0, {1});
    roll(5);
    world.advance(30);
    token(3, 0).click();
    // The skip comes during the walk. The token must still get from 1 to 1 + 5 = 6, and the seat
    // loses one life.
    table->Action_Skip();
    world.advance(1.5);
    EXPECT_EQ(token(3, 0).cell(), table->Game[3].Way[6]);
    EXPECT_EQ(table->CurrentTurn, 0);
    EXPECT_EQ(table->Game[3].Life, 2) << "the walk is played out, and then the expiry charges the seat";

    world.advance(30);
    // The countdown runs out during this roll; CurrentTurn 1, not 2, shows that the turn passed
    // once.
    roll(2);
    world.advance(0.1);
    EXPECT_EQ(table->CurrentTurn, 1);
    EXPECT_EQ(table->Game[0].Life, 2);
    EXPECT_FALSE(token(0, 0).interactable());
}

TEST_F(OfflineTurn, ASixThatLandsAfterTheExpiryCostsALifeAndNoFreshCountdown) {
    sit();
    world.advance(30.6);
    roll(6);
    world.advance(0.5);
    EXPECT_EQ(table->Game[0].Life, 2);
    EXPECT_EQ(table->CurrentTurn, 2);
}

TEST_F(OfflineTurn, ADoubleTapOnSkipCostsOneLifeAndEndsTheRoll) {
    sit();
    table->Game[0].Dice.click();
    world.advance(0.3);
    table->SkipButton.click();
    table->SkipButton.click();
    world.advance(5);
    EXPECT_EQ(table->CurrentTurn, 2);
    // Adding both seats' lives, 3 + 3 - 1 = 5, also catches a second charge that falls on the next
    // seat.
    EXPECT_EQ(table->Game[0].Life + table->Game[2].Life, 5);
    EXPECT_EQ(token(0, 0).Index, rules::yard);
    EXPECT_THAT(chips(0), IsEmpty());
}

TEST_F(OfflineTurn, TheComputerRollsOnAfterASixCapturesFirstAndPlaysAgain) {
    sit(2, GAMEMODE::AIMODE);
    put(0, {31});
    put(2, {2});
    table->Action_Skip();
    EXPECT_FALSE(table->SkipButton.visible());
    // In the computer's turn neither this skip nor this throw may count: its Life is still 3 at
    // the end.
    table->Action_Skip();
    table->DiceThrow(3);

    table->ExpactedDice = 6;
    world.advance(3.25);
    EXPECT_EQ(chips(2), Numbers{6});
    // Seat 2's 2 + 3 = 5 is seat 0's cell 31, so the 3 is played first for the capture, and the
    // earlier 6 then opens the yard.
    table->ExpactedDice = 3;
    world.advance(0.5 + 0.75 + 1.5);
    EXPECT_EQ(table->Game[2].indexes(), (Numbers{5, -1, -1, -1}));
    world.advance(4.5);
    EXPECT_EQ(table->Game[2].indexes(), (Numbers{5, -1, -1, 0}));
    EXPECT_EQ(token(0, 0).Index, rules::yard);
    EXPECT_EQ(table->CurrentTurn, 2);

    table->ExpactedDice = 6;
    ASSERT_TRUE(world.advanceUntil([&] { return table->CurrentTurn == 0; }, 7));
    EXPECT_TRUE(heard("clipYouMissit"));
    EXPECT_EQ(table->Game[2].Life, 3);
}

TEST_F(OfflineTurn, FourSeatsEndByFinishersAndSeatsThatAreOut) {
    // One letter for each seat in turn, from seat 3 on: it (f)inishes, goes (o)ut or (p)asses.
    const struct {
        std::string script;
        Numbers winners;
    } cases[] = {{"fff", {3, 0, 1}}, {"ofo", {0}}, {"ooo", {2}}, {"ffopo", {3, 0}}};
    // After "ofo" the game is over with seat 0 alone in Winner, whereas "ooo" makes seat 2 the
    // winner as the last one standing.
    for (const auto& [script, winners] : cases) {
        sit(4);
        for (const char step : script) {
            ASSERT_FALSE(table->referee.gameOver()) << script;
            const int seat = table->CurrentTurn;
            // A skip with no life left puts the seat out; with 3 it costs a life and passes the
            // turn.
            table->Game[seat].Life = step == 'o' ? 0 : 3;
            if (step == 'f') {
                put(seat, {56, 56, 56, 54});
                roll(2);
                token(seat, 3).click();
                world.advance(2);
            } else {
                table->Action_Skip();
            }
        }
        EXPECT_TRUE(table->referee.gameOver()) << script;
        EXPECT_EQ(table->referee.Winner, winners) << script;
    }
}

TEST_F(OfflineTurn, TheTableCanBeLeftAtAnyMoment) {
    for (Seconds moment = 0; moment < 4; moment += 0.3) {
        sit();
        put(0, {2});
        put(2, {31});
        world.advance(25);
        table->ExpactedDice = 3;
        table->Game[0].Dice.click();
        // The tap is due 0.8 s after the dice, so the moments 0, 0.3 and 0.6 leave before it.
        // Later ones can fall into the walk from 2 to 5 or the run back of the token captured
        // there.
        table->after(0.8, [this] { token(0, 0).click(); });
        world.advance(moment);

        phone.platform().lifecycle.backKey.raise();
        ASSERT_TRUE(table->ExitUI.visible());
        table->Action_Exit_Yes();
        EXPECT_TRUE(phone.app().hud.Hud.visible());
        ASSERT_TRUE(phone.reaches(SceneNumber::lobby));
        world.advance(2);
        EXPECT_FALSE(phone.audio.sources.at("ADSClock").playing);
    }
}

} // namespace
} // namespace marvolt::testing
