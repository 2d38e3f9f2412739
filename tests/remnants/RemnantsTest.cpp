/*
 * Exercises carrom scoring and turns, tween animations, a seat set-up and a few small demo scripts
 * on simulated phones. A shared fixture holds one world, one carrom table in it and a list that
 * collects the log. The tests call game methods directly, step the world's time by hand and then
 * read scores, positions or log lines. The turn test puts a second table into the same world, and
 * the two meet in a room whose name is picked out of the log.
 */
#include "Testing.h"
#include "remnants/PlayerSelection.h"
#include "remnants/carrom/CarromHud.h"
#include "remnants/carrom/MyGameManager.h"
#include "remnants/trials/ConversationTest.h"
#include "remnants/trials/Trials.h"
#include "remnants/tween/Animation2D.h"
#include "support/Phone.h"

namespace marvolt::remnants {
namespace {

using marvolt::testing::Phone;
using marvolt::testing::World;
using ::testing::ElementsAre;
using Zelkar::AnimationMode;

/// One player's carrom scene.
struct CarromTable : Phone {
    using Phone::Phone;

    // Members are built in the order they are declared, so the timer, score, board and settings
    // have to stand above the manager and the HUD that receive them.
    snakes::RoomHelper kit{app()};
    RoomService& rooms = app().service<snakes::RoomSession>().rooms();
    snakes::SnL::TurnTimer timer{app()};
    SceneObject board;
    carrom::Piece white{app().clock, "Piece 1", "White"};
    carrom::Piece black{app().clock, "Piece 2", "Black"};
    carrom::ScoreManager score;
    carrom::Settings settings{app()};
    carrom::Manager manager{app(), timer, score, board};
    carrom::UIManager hud{app(), manager, score, settings};
};

struct Remnants : ::testing::Test {
    World world;
    CarromTable phone{world};
    Zelkar::Animation2D& tweens = phone.app().service<Zelkar::Animation2D>();
    QStringList log;
    // Declared after the log list, so it is destroyed before the list its callback appends to.
    Subscription logging = phone.app().log.written.subscribe([this](const QString& line) { log << line; });
};

TEST_F(Remnants, ACarromPieceCountsForItsColourAndTheHigherScoreWins) {
    phone.hud.player1TF.setText("Asha");
    phone.hud.player2TF.setText("Bala");
    phone.hud.doneBtn.click();

    for (int pot = 0; pot < 5; ++pot) phone.manager.OnPiecePot(phone.black, 1);
    // Black has now been potted five times with 1 and once with 3, and the count below must still
    // read 05, so this pot is not counted.
    phone.manager.OnPiecePot(phone.black, 3);
    phone.manager.OnPiecePot(phone.white, 2);
    phone.score.PieceBackonBoard(phone.white);
    phone.score.reduceScore(1);
    EXPECT_EQ(phone.hud.p2_PieceCount.text(), "05 / 08");
    EXPECT_EQ(phone.hud.player1Score.text(), "-10");

    // Six more white pots take player 1 from -10 to the loser's score of 20, which makes 5 points
    // apiece. The result screen must stay hidden until the sixth has been made.
    for (int pot = 0; pot < 6; ++pot) {
        EXPECT_FALSE(phone.hud.winLoseScreen.visible());
        phone.manager.OnPiecePot(phone.white, 1);
    }
    EXPECT_TRUE(phone.hud.winLoseScreen.visible());
    EXPECT_EQ(phone.hud.winnerName.text(), "Bala");
    EXPECT_EQ(phone.hud.looserScore.text(), "20");
}

TEST_F(Remnants, TheCarromTurnSwapsTheStrikersAndHandsOverTheMasterRole) {
    CarromTable guest(world);
    TestUIManager(phone.app(), phone.kit).OnClickBtnCreateRoom();
    world.advance(1);
    // The newest log line ends with the room's name, so the guest must join before anything else
    // is logged. The log belongs to the first phone, not to the guest.
    guest.kit.JoinRoom(log.last().section(' ', -1), {}, {}, {});
    world.advance(1);
    // White is made a child of the board before begin(), while black is left without a parent;
    // that is why the piece list checked below holds white alone.
    phone.white.setParent(&phone.board);
    phone.manager.begin();
    guest.manager.begin();
    phone.rooms.setRoomProperties({{snakes::RoomKey::startGame, true}});
    world.advance(1);
    // Asserted rather than expected, because the lines below dereference these players.
    ASSERT_TRUE(phone.manager.player2 && guest.manager.player1);
    EXPECT_EQ(guest.manager.localPlayer, guest.manager.player2.get());
    EXPECT_FALSE(phone.manager.player2->active);
    EXPECT_THAT(phone.manager.pieces, ElementsAre(&phone.white));

    carrom::MyGameManager hooks(guest.app());
    hooks.MyTurn();
    // The turn is changed on the host's side alone. After a second the host shows player 2 as
    // active and the guest has become master, so the role travels with the turn.
    phone.manager.ChangeTurn();
    world.advance(1);
    EXPECT_TRUE(phone.manager.player2->active && !phone.manager.player1->active);
    EXPECT_EQ(phone.hud.playerTurnText.text(), "Player 2 Turns.");
    EXPECT_TRUE(guest.rooms.isMaster());
    EXPECT_EQ(hooks.turns.turn(), 1);
}

TEST_F(Remnants, AHitPieceSlowsDownAndRestsAfterFourSeconds) {
    carrom::Piece& piece = phone.white;
    piece.body.velocity = {1, 0, 0};
    // The wall is a plain scene object and not a piece, so it must not mark the piece as hit; the
    // four seconds start with the black piece below.
    piece.onCollision(SceneObject("Wall"));
    EXPECT_FALSE(piece.gotHit);
    piece.onCollision(phone.black);
    // Halfway through the four seconds the piece is heavily braked but still counts as hit; the
    // flag and the last of the speed go in the second half.
    world.advance(2);
    EXPECT_NEAR(piece.body.drag, 3, 0.05);
    EXPECT_LT(piece.body.velocity.x(), 0.1);
    world.advance(2);
    EXPECT_FALSE(piece.gotHit);
    EXPECT_TRUE(piece.body.velocity.isNull());
}

TEST_F(Remnants, TweensEndOnTheirTargetsAndReturnToThePool) {
    // Two requests for 50 must still end with 30 in the pool, counted after the tweens below are
    // done.
    tweens.CacheAnimation2D(50);
    tweens.CacheAnimation2D(50);
    SceneObject holder;
    holder.localPosition = {10, 0, 0};
    auto* const object = new SceneObject("child", &holder);
    auto doomed = std::make_unique<SceneObject>();

    // The target is given in world coordinates: the holder stands at x = 10, so reaching 14 leaves
    // the child at a local x of 4.
    tweens.DoAnimate({.objTransform = object, .To = {14, 0, 0}, .Delay = 1});
    // A target of 270 degrees is read back as -90, the same angle in the range from -180 to 180.
    tweens.DoAnimate(
        {.objTransform = object, .To = {0, 0, 270}, .animationMode = AnimationMode::LocalEulerAngles});
    // With a length of zero there is no time to divide by, yet the scale must still arrive at its
    // target.
    tweens.DoAnimate({.objTransform = object,
                      .To = {2, 2, 2},
                      .animationMode = AnimationMode::LocalScale,
                      .timeLength = 0});
    tweens.DoAnimate({.objTransform = doomed.get(), .Repeat = true});
    world.advance(1.25);
    // After the delay of 1 second the move has run for 0.25 of its second. The eased share is 3 *
    // 0.25² - 2 * 0.25³ = 0.15625, so x is about 0.625.
    EXPECT_NEAR(object->localPosition.x(), 4 * 0.15625, 0.05);

    // The object goes away while its repeating tween is still running, and the next step of time
    // must cope with that.
    doomed.reset();
    world.advance(1);
    EXPECT_EQ(object->localPosition, QVector3D(4, 0, 0));
    EXPECT_EQ(object->eulerAngles.z(), -90);
    EXPECT_EQ(object->localScale.y(), 2);
    EXPECT_EQ(tweens.pool.size(), 30U);
}

TEST_F(Remnants, ARepeatingTweenGoesThereAndBackAndAReusedControllerStartsForwards) {
    SceneObject object;
    const Zelkar::Animation swing{.objTransform = &object, .To = {8, 0, 0}, .Repeat = true};
    for (int use = 0; use < 2; ++use) {
        object.localPosition = {};
        tweens.DoAnimate(swing);
        // This tween is still waiting out its delay when everything is stopped, so the stop has to
        // remove waiting tweens as well as moving ones.
        tweens.DoAnimate({.objTransform = &object, .animationMode = AnimationMode::LocalScale, .Delay = 99});
        for (const float end : {8.F, 0.F, 8.F}) {
            world.advance(1);
            EXPECT_NEAR(object.localPosition.x(), end, 0.05);
        }
        // Half a second past 8 the swing is on its way back. The controller is therefore stopped
        // while running backwards, and the second round shows that this direction is not carried
        // over.
        world.advance(0.5);
        tweens.StopAndRemoveAllAnimations(object);
        EXPECT_TRUE(tweens.activeAnimationsTweens.empty());
    }
    // Four tweens were started, two in each round, but the counter stays at 2 because the second
    // round reuses the controllers of the first.
    EXPECT_EQ(tweens.Counter, 2);

    // The factor 3 lifts the middle key from 0.5 to 1.5 and leaves the end keys at 0.1 and 1.
    const auto bulging = Zelkar::TweenController::SpeedCurve({{{0, 0.1F}, {0.5, 0.5}, {1, 1}}}, 3);
    EXPECT_THAT((std::vector{bulging.Evaluate(0), bulging.Evaluate(0.5), bulging.Evaluate(1)}),
                ElementsAre(0.1F, 1.5F, 1));
}

TEST_F(Remnants, TheOldSeatSetUpPutsSeatOneAtTheBottomInTheChosenColour) {
    auto& table = phone.open<GameManager>(SceneNumber::offlineTable);
    // The colour has to be set before StartX(). For colour 3 the board must stand at 270 degrees,
    // three quarter turns.
    phone.app().handOver.LocalColor = 3;
    PlayerSelection(table).StartX();

    EXPECT_EQ(table.GameBoard.rotation(), 270);
    EXPECT_EQ(table.Game.atPlace(0).Player[0].PlayerID(), 1);
    EXPECT_EQ(table.Game[1].Player[0].sprite(), PlayerColor::of(3).PlayerCoucki);
    EXPECT_EQ(table.UIPlayer.atPlace(3).Timertext.text(), "0");
}

TEST_F(Remnants, TheTrialsCopeWithOddInput) {
    SceneObject ten("10");
    SceneObject two("2");
    SceneObject word("moon");
    // Names are ordered as numbers, since as text "10" would come before "2"; a name that is no
    // number goes first.
    EXPECT_THAT(SortDemo({&ten, &two, &word}).transforms, ElementsAre(&word, &two, &ten));

    // Index 5 lies beyond the two objects, and the click must leave both inactive instead of
    // failing.
    PlanetTest{{{&ten, &two}}}.PlanetClick(5);
    EXPECT_FALSE(ten.active || two.active);

    // Each reader is built just for what its constructor logs. The broken text yields only its own
    // line, the good one also its element count and its code.
    for (const char* text : {"{", R"([{"Code":"A1"}])"}) const ArrayTes reader(phone.app(), text);
    EXPECT_THAT(log, ElementsAre("{", R"([{"Code":"A1"}])", "1", "Code     A1"));
    EXPECT_EQ(ConversationTest().rootObject.table.users.at(2).name, "Bala");
}

} // namespace
} // namespace marvolt::remnants
