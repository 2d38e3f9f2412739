/*
 * Plays turns of a two-player match on simulated time and checks where the pawns, the lives and
 * the turn end up. Pawns 0 and 1 are Asha's, 2 and 3 Bilal's; `pawn` gives the owner's piece and
 * `copyOf` the same piece on the opponent's screen. Tests set the board with `place`, throw with
 * `roll`, throw and walk with `move`, and let time pass with `world.advance`. To bring messages
 * and clocks into an awkward order, they slow a player's line or write room properties by hand. A
 * turn lasts 30 seconds, and both players begin with 3 lives.
 */
#include "snakes/Match.h"

#include <QSvgRenderer>

#include <set>

namespace marvolt::testing {
namespace {

using ::testing::ElementsAre;
using namespace snakes;

TEST_F(Match, AMoveEndsWhereTheRulesSayOnBothBoards) {
    struct Case {
        const char* what;
        int from, die, to;
        bool playsAgain;
    };
    // Cells count from 0 to home at 99, and -1 is the start. 0 + 2 meets a ladder that ends at 23;
    // 19 + 6 and 24 + 1 both meet the snake on 25 that ends at 6. A six keeps the turn even when
    // it is wasted, and so does a ladder. 97 + 3 would be 100, past home, so the pawn stays.
    for (const auto& [what, from, die, to, playsAgain] : {Case{"a six leaves the start", -1, 6, 0, true},
                                                          {"a ladder", 0, 2, 23, true},
                                                          {"a snake with a six", 19, 6, 6, true},
                                                          {"a snake", 24, 1, 6, false},
                                                          {"a plain step", 9, 3, 12, false},
                                                          {"one too many", 97, 3, 97, false},
                                                          {"a six that fits nowhere", 97, 6, 97, true}}) {
        SCOPED_TRACE(what);
        // A 3 cannot bring pawn 2 out of the start, so this throw only hands the turn back to
        // Asha. Other tests pass Bilal's turn in the same way.
        if (thrower() == &bilal) move(2, 3);
        // Asha's other pawn has to be stuck too, or the six would let it out of the start. It
        // stands on 97 for the 3 and on 98 for the 6, too near home for either.
        if (from == 97) place(1, 96 + die / 3);
        place(0, from);
        move(0, die);
        EXPECT_EQ(pawn(0).drawnCell(), to);
        EXPECT_EQ(copyOf(0).drawnCell(), to);
        EXPECT_EQ(thrower(), playsAgain ? &asha : &bilal);
    }
}

// `changeTurn` names the player whose turn is over, not the one who comes next, so a stale one
// names Asha again while she may throw.
TEST_F(Match, ALateReportOfATimeOutDoesNotEndTheTurnAfterIt) {
    world.advance(32);
    ASSERT_EQ(thrower(), &bilal);
    move(2, 3);
    ASSERT_EQ(thrower(), &asha);
    // Asha's own word of her time-out, held up on a slow line.
    asha.rooms().setRoomProperties({{RoomKey::changeTurn, toJson(asha.match()->state.me)}});
    world.advance(0.5);
    EXPECT_EQ(thrower(), &asha);
    EXPECT_EQ(bilal.match()->state.currentPlayerTurn, asha.match()->state.me);
}

TEST_F(Match, AWordOfATimeOutWrittenBeforeTheTurnBeganDoesNotEndItAfterAThrow) {
    world.advance(32);
    ASSERT_EQ(thrower(), &bilal);
    bilal.network.latency = [] { return 2.0; };
    roll(bilal, 3); // Nothing can move, so the turn passes.
    ASSERT_TRUE(world.advanceUntil([&] { return asha.match()->ui.turn.canThrow(); }, 10));

    // A six leaves the turn with Asha, so if it passes to Bilal, only the stale word can have done
    // it.
    asha.match()->ui.turn.drawDie = [] { return 6; };
    asha.match()->ui.turn.OnClickBtnThrowDice();
    // Bilal's clock said that Asha's time was up before he heard that her turn had begun.
    bilal.rooms().setRoomProperties({{RoomKey::changeTurn, toJson(asha.match()->state.me)}});
    world.advance(6);
    // What is already under way keeps its delay; the quick line is for what is sent from here on.
    bilal.network.latency = [] { return 0.01; };
    world.advance(2);
    for (SnakesPlayer* player : both)
        EXPECT_EQ(player->match()->state.currentPlayerTurn, asha.match()->state.me)
            << (player == &asha ? "Asha" : "Bilal");
}

TEST_F(Match, AStartOfTheClockWrittenBeforeTheTurnBeganDoesNotCountInIt) {
    ASSERT_EQ(thrower(), &asha);
    bilal.network.latency = [] { return 3.0; };
    // Bilal's clock restarts on a slow line, long ago by the room's clock, just as Asha's turn passes to him.
    bilal.rooms().setRoomProperties({{RoomKey::turnStart, bilal.rooms().serverTime() - 29'000}});
    roll(asha, 3); // Nothing can move, so the turn passes.
    world.advance(8);
    bilal.network.latency = [] { return 0.01; };
    world.advance(1);
    // The start was 29 seconds old when written and took 3 more to reach the room. A clock that
    // took it for Bilal's turn would stand at 32 of its 30 seconds and cost him a life.
    expectLives(3, 3);
    for (SnakesPlayer* player : both)
        EXPECT_EQ(player->match()->state.currentPlayerTurn, bilal.match()->state.me)
            << (player == &asha ? "Asha" : "Bilal");
}

TEST_F(Match, AThrowWrittenBeforeTheTurnBeganDoesNotLetAnEarlyTimeOutEndIt) {
    ASSERT_EQ(thrower(), &asha);
    bilal.network.latency = [] { return 3.0; };
    roll(asha, 3); // Nothing can move, so the turn passes to Bilal.
    // Bilal's word of a throw, written before he heard that his turn had begun, reaches the room in it...
    bilal.rooms().setRoomProperties({{RoomKey::rollDice, true}});
    world.advance(4);
    bilal.network.latency = [] { return 0.01; };
    world.advance(1);
    // ...and then Asha's clock, well before half of his time, says that it is up: there was no throw in the
    // turn, so the word does not end it.
    asha.rooms().setRoomProperties({{RoomKey::changeTurn, toJson(bilal.match()->state.me)}});
    world.advance(1);
    expectLives(3, 3);
    for (SnakesPlayer* player : both)
        EXPECT_EQ(player->match()->state.currentPlayerTurn, bilal.match()->state.me)
            << (player == &asha ? "Asha" : "Bilal");
}

TEST_F(Match, ATurnWritesItsKeysInOrder) {
    place(0, 0);
    QStringList keys;
    const Subscription watch = asha.rooms().roomPropertiesChanged.subscribe([&](const Json& change) {
        // Changes that carry a clock start are left out, and of the others only the first key is
        // noted.
        if (!change.has(RoomKey::turnStart)) keys.append(change.members().front().first);
    });
    move(0, 2);
    move(0, 1);
    // The first seven keys belong to the ladder, 0 + 2, which has no "change_turn" because it
    // earns another throw. The last six are the plain step from 23 to 24 that ends the turn.
    EXPECT_THAT(keys, ElementsAre("roll_dice", "dice_number", "restart_timer", "stop_timer", "snd_index",
                                  "cell", "snl_stop_index", "roll_dice", "dice_number", "restart_timer",
                                  "stop_timer", "cell", "change_turn"));
}

TEST_F(Match, TheOtherScreenShowsThePulseTheSnakeAndTheFaceAsTheyHappen) {
    const auto& snake = *bilal.match()->board.GetBoardCell(25).snlObject;
    place(0, 23);
    roll(asha, 2);
    EXPECT_EQ(bilal.match()->ui.face(), 2);
    EXPECT_TRUE(copyOf(0).pulsing());
    EXPECT_FALSE(copyOf(1).pulsing());

    pawn(0).OnCustomMouseDown();
    world.advance(0.45);
    // One of the two steps is done. The snake on 25 and the pawn's face react before the pawn gets
    // there.
    EXPECT_EQ(copyOf(0).drawnCell(), 24);
    EXPECT_FALSE(copyOf(0).pulsing());
    EXPECT_EQ(snake.spriteRenderer.sprite(), snake.AngrySprite);
    EXPECT_EQ(faceOf(copyOf(0)), "face-shocked");
    world.advance(2.7);
    EXPECT_EQ(snake.spriteRenderer.sprite(), snake.normalSprite);
    EXPECT_EQ(faceOf(copyOf(0)), "face-natural");
}

TEST_F(Match, EveryLadderAndSnakeIsDrawnBetweenTheCellsThatItJoins) {
    for (const BoardCell& cell : asha.match()->board.waypoints) {
        if (!cell.snlObject) continue;
        SCOPED_TRACE(cell.index);
        const auto& picture = *cell.snlObject;
        EXPECT_EQ(QSvgRenderer(':' + picture.normalSprite.path()).viewBoxF(), picture.area);
        // Both pictures of a snake must span the same area, or it would seem to jump when one
        // replaces the other.
        if (cell.hasSnake) EXPECT_EQ(QSvgRenderer(':' + picture.AngrySprite.path()).viewBoxF(), picture.area);
        EXPECT_TRUE(picture.area.contains(cell.position));
        EXPECT_TRUE(picture.area.contains(cell.ladderEndPosition->position));
    }
}

TEST_F(Match, APawnThatWasNotChosenStaysLockedAndTakesNoTap) {
    // Both pawns wait at the start, and the 1 lets out just one of them: the first that is tapped.
    roll(asha, 1);
    pawn(0).OnCustomMouseDown();
    pawn(1).OnCustomMouseDown();
    world.advance(1);
    pawn(1).OnCustomMouseDown();
    copyOf(1).OnCustomMouseDown();
    move(2, 3);
    roll(asha, 4);
    // Pawn 0 is out and can use the 4. Pawn 1 would be offered as well if one of the later taps
    // had let it out.
    EXPECT_TRUE(pawn(0).offered());
    EXPECT_FALSE(pawn(1).offered());
}

TEST_F(Match, ALonePawnIsCapturedAndCannotMoveOnWhileItWalksBack) {
    place(0, 85);
    place(2, 88);
    // 85 + 3 lands on 88, where Bilal's pawn stands alone. The capture earns Asha another throw,
    // which the move of 1 then uses up.
    move(0, 3);
    EXPECT_EQ(thrower(), &asha);
    EXPECT_EQ(faceOf(pawn(2)), "face-angry");

    move(0, 1);
    roll(bilal, 4);
    EXPECT_GT(copyOf(2).drawnCell(), 0) << "it is still on its way";
    // A 4 does not leave the start, but it would be playable if the pawn still counted as standing
    // on the cell where it is drawn.
    EXPECT_FALSE(pawn(2).offered());
    world.advance(8);
    EXPECT_EQ(copyOf(2).body.position(), pawn(2).startPosition());
}

TEST_F(Match, ACaptureThatBreaksOffAWalkLeavesTheTurnToWhatTheThrowEarned) {
    world.advance(32);
    // The six lets Bilal throw again and the 3 does not; the capture must change neither.
    for (const auto& [face, next] : {std::pair{6, &bilal}, {3, &asha}}) {
        SCOPED_TRACE(face);
        if (thrower() == &asha) move(0, 1);
        ASSERT_EQ(thrower(), &bilal);
        place(2, 10);
        roll(bilal, face);
        pawn(2).OnCustomMouseDown();
        world.advance(0.3);
        // Asha's word of a capture on the cell that the pawn has just left, sent before she heard of the
        // move.
        copyOf(2).callOther("MoveToZero");
        world.advanceUntil([&] { return thrower() != nullptr; }, 5);
        EXPECT_EQ(thrower(), next);
        EXPECT_EQ(pawn(2).cIndex, -1);
        world.advance(3);
    }
}

TEST_F(Match, PawnsThatShareACellStandApartUntilOneIsAlone) {
    const auto expectApart = [&](const std::vector<int>& kinds) {
        for (SnakesPlayer* player : both) {
            // Equal places fall together in the set, so its size comes out too small when two
            // pawns are drawn on the same spot.
            std::set<std::pair<double, double>> places;
            for (const int kind : kinds) {
                const Node& body = player->match()->state.pawns[kind].body;
                places.emplace(body.x(), body.y());
                EXPECT_EQ(body.scale(), kinds.size() > 1 ? 0.2 : 0.3);
            }
            EXPECT_EQ(places.size(), kinds.size());
        }
    };
    place(2, 12);
    place(3, 12);
    place(0, 10);
    // 10 + 2 joins two of Bilal's pawns on 12. None is sent back, unlike a pawn that stands alone.
    move(0, 2);
    expectApart({0, 2, 3});
    // The six takes pawn 2 to 18 and keeps the turn with Bilal, so pawn 3 can leave directly after
    // it.
    move(2, 6);
    expectApart({0, 3});
    move(3, 1);
    expectApart({0});

    // At home even a lone opponent is not captured: 98 + 1 brings pawn 0 beside it.
    place(2, Board::home);
    place(0, 98);
    move(0, 1);
    expectApart({0, 2});
}

TEST_F(Match, ATimeOutCostsOneLifeAndOneTurnWhicheverClockEndsFirst) {
    // A slow line holds back that side's word of the time-out, and its view of the other's.
    int lives = 3;
    // Both lines are quick at first, then Bilal's is slow, then Asha's. Her time runs out once in
    // each round, so her lives go 2, 1, 0.
    for (const auto [first, second] : {std::pair(0.01, 0.01), {0.01, 0.9}, {0.9, 0.01}}) {
        asha.network.latency = [first] { return first; };
        bilal.network.latency = [second] { return second; };
        ASSERT_TRUE(world.advanceUntil([&] { return thrower() == &bilal; }, 33));
        bilal.match()->ui.turn.drawDie = [] { return 3; };
        bilal.match()->ui.turn.OnClickBtnThrowDice();
        world.advance(0.9);
        EXPECT_EQ(thrower(), nullptr) << "the repeated change of turn gives no second throw";
        world.advance(6);
        EXPECT_EQ(thrower(), &asha);
        expectLives(--lives, 3);
    }
    EXPECT_EQ(asha.audio.played.count("clipclock"), 3);
}

TEST_F(Match, ATapThatTheRoomTakesInBeforeTheOtherClocksTimeOutCostsNothing) {
    // Asha's "stop_timer" reaches the room in time, and Bilal only after his own clock has run out.
    struct Case {
        const char* what;
        int livesBefore;
        Seconds bilalsLine, tapBeforeTheEnd;
    };
    // With 0.3 seconds left and a line of 0.6, Bilal hears of the tap about 0.3 seconds after his
    // own clock has ended. On the last life, a time-out counted by mistake would end the match.
    for (const auto& [what, livesBefore, bilalsLine, tapBeforeTheEnd] :
         {Case{"with lives to spare", 3, 0.6, 0.3}, {"on the last life", 0, 0.3, 0.15}}) {
        SCOPED_TRACE(what);
        // Each pass costs Asha one time-out and then lets Bilal throw, so it takes three passes
        // from 3 lives to 0 and ends on her turn.
        while (asha.match()->state.totalLive > livesBefore) {
            ASSERT_TRUE(world.advanceUntil([&] { return thrower() == &bilal; }, 33));
            move(2, 3);
        }
        ASSERT_EQ(thrower(), &asha);
        place(0, 10);
        bilal.network.latency = [line = bilalsLine] { return line; };
        roll(asha, 3);
        world.advance(2); // Until the clock's new start has come back.
        world.advance(asha.match()->timer.TimeRemaining() - tapBeforeTheEnd);
        pawn(0).OnCustomMouseDown();
        world.advance(5);
        EXPECT_EQ(thrower(), &bilal);
        EXPECT_EQ(copyOf(0).drawnCell(), 13);
        expectLives(livesBefore, 3);
        EXPECT_FALSE(bilal.match()->state.hasWon);
        bilal.network.latency = [] { return 0.01; };
        move(2, 3);
    }
}

TEST_F(Match, ADrawThatTheRoomTakesInBeforeTheOtherClocksTimeOutStandsOnTheMoversSlowLine) {
    place(0, 10);
    asha.network.latency = [] { return 0.6; };
    // There and back takes 1.2 seconds on this line, which leaves only 0.6 of the 1.8 for the
    // draw.
    world.advance(asha.match()->timer.TimeRemaining() - 1.8);
    roll(asha, 3);
    // Her own clock ran out before her "restart_timer" came back.
    world.advance(3);
    expectLives(3, 3);
    EXPECT_TRUE(pawn(0).offered());
    pawn(0).OnCustomMouseDown();
    world.advance(5);
    EXPECT_EQ(thrower(), &bilal);
    EXPECT_EQ(copyOf(0).drawnCell(), 13);
}

TEST_F(Match, ATurnHandedOverAtTheLastMomentCostsTheNextPlayerNothing) {
    for (SnakesPlayer* player : both) player->network.latency = [] { return 0.3; };
    world.advance(asha.match()->timer.TimeRemaining() - 0.8);
    // The word needs 0.6 seconds to reach Bilal over two slow lines, when the old clock has 0.2
    // left. That remainder must not be charged to him.
    asha.match()->sync.ChangeTurn();
    world.advance(5);
    EXPECT_EQ(thrower(), &bilal);
    expectLives(3, 3);
}

TEST_F(Match, APlayerWithoutLivesLeavesTheOpponentsTimeOutsToTheOpponentAndLosesAtTheFourthOwnTimeOut) {
    // Five turns run out, with 3 seconds over for the handovers. Asha's are the first, third and
    // fifth, Bilal's the second and fourth, which leaves her 0 lives and him 1.
    world.advance(5 * 30 + 3);
    expectLives(0, 1);
    world.advance(30);
    expectLives(0, 0);
    EXPECT_EQ(thrower(), &asha);

    // The seventh turn is Asha's fourth time-out, and she has no life left to pay for it.
    world.advance(33);
    EXPECT_EQ(asha.reports(), "N");
    EXPECT_EQ(bilal.reports(), "Y");
}

TEST_F(Match, AClockWithoutLivesBehindItChangesNothingWhenTheOpponentsTurnRunsOut) {
    world.advance(5 * 30 + 3);
    bilal.match()->timer.retire();
    // Bilal's own clock is out of play, so only Asha's could end his turn, and without lives it
    // may not.
    world.advance(33);
    expectLives(0, 1);
    EXPECT_EQ(thrower(), &bilal);
}

TEST_F(Match, TheTurnClockCountsFromTheStartThatTheRoomNames) {
    const auto startedAgo = [&](qint64 milliseconds) {
        bilal.rooms().setRoomProperties(
            {{RoomKey::turnStart, static_cast<qint32>(bilal.rooms().serverTime() - milliseconds)}});
        world.advance(0.2);
    };
    // 10 seconds gone leave 20. A start that lies 5 seconds ahead fills the dial to 1 and no
    // further, and one 31 seconds back is past the limit and costs Asha a life at once.
    startedAgo(10'000);
    EXPECT_EQ(asha.match()->timer.timerText.text(), "20");
    startedAgo(-5'000);
    EXPECT_EQ(asha.match()->ui.timerImage.fillAmount(), 1);
    startedAgo(31'000);
    expectLives(2, 3);
}

TEST_F(Match, NonsenseFromTheOtherClientChangesNothing) {
    RoomService& liar = bilal.rooms();
    const QString lives = RoomKey::livesOf(asha.player.account.recordId);
    constexpr int ashasPawn = 1001;
    constexpr int bilalsPawn = 2001;
    // -2 and 100 lie just outside the cells from -1 to 99. The others are a fraction, wrong types
    // and a number too large for an integer.
    for (const Json& bad :
         {Json(-2), Json(100), Json(0.5), Json("1"), Json(true), Json::array(), Json(1e300)}) {
        // Each key goes in a change of its own, so the refusal of one cannot hide what the next
        // would do.
        for (const char* key :
             {"change_turn", "game_lost", "quit_game", "dice_number", "snd_index", "snl_stop_index"})
            liar.setRoomProperties({{key, bad}});
        liar.setRoomProperties({{"cell", bad}, {"m_player_type", 1}});
        liar.setRoomProperties({{"rematch_room_code", bad}, {"player_type", 1}});
        liar.setRoomProperties({{lives, bad}});
        liar.setPlayerProperties({{"live_update", bad}});
        liar.call(bilalsPawn, "ChangeFace", RoomService::Target::Others, bad);
        liar.stream(bilalsPawn, {bad, 0, 10, 10, 0});
        liar.stream(bilalsPawn, {5, bad, 10, 10, 0});
        liar.spawn("Player SnD Red", Json::array({bad}));
    }
    liar.call(ashasPawn, "GameCompleted", RoomService::Target::Others);
    // Here the pawn is what is wrong, not the form of the values: it is Asha's, so Bilal's client
    // has no say over it.
    liar.stream(ashasPawn, {50, 0, 10, 10, 0});
    world.advance(3);

    const MatchScene& match = *asha.match();
    EXPECT_EQ(thrower(), &asha);
    EXPECT_EQ(match.ui.face(), 0);
    EXPECT_EQ(match.state.opponents.size(), 2U);
    EXPECT_EQ(match.state.rematchRoomCode, "");
    EXPECT_EQ(copyOf(2).cIndex, -1);
    EXPECT_EQ(pawn(0).cIndex, -1);
    EXPECT_EQ(faceOf(copyOf(2)), "face-natural");
    expectLives(3, 3);
}

} // namespace
} // namespace marvolt::testing
