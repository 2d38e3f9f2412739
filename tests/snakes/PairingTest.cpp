/*
 * Checks the way into a match, from the lobby's button and the fee screen through the search or a
 * private room to the board, and the ways in which it breaks off. The fixture only creates two
 * players in one world; the tests start the searches themselves, since order and timing are what
 * they try out. They shape events through each player's network, by delays and scripted answers,
 * and then advance virtual time and look at screens, rooms and money.
 */
#include "Testing.h"
#include "app/HomeScene.h"
#include "engine/Files.h"
#include "snakes/room/Rejoin.h"
#include "support/SnakesPlayer.h"

namespace marvolt::testing {
namespace {

using namespace snakes;
using ::testing::Contains;
using ::testing::ElementsAre;

struct Pairing : ::testing::Test {
    World world;
    SnakesPlayer asha{world, "Asha"};
    SnakesPlayer bilal{world, "Bilal"};

    // Both must be playing at the same moment within 20 seconds; one player alone on the board
    // does not count.
    bool matchStarts() {
        return world.advanceUntil([&] { return asha.isPlaying() && bilal.isPlaying(); }, 20);
    }
};

TEST_F(Pairing, AVeryLateRecordOfAnAbandonedPairingLeavesTheNextMatchItsCode) {
    // Asha's first request for a match record is answered half a minute late.
    bool slowed = false;
    int slowCalls = 0;
    asha.network.latency = [&] {
        if (!slowed && !asha.network.requestsTo("create-game-record").empty()) {
            slowed = true;
            slowCalls = 2;
        }
        // The first two delays after the record's request are 15 s each, which makes the half
        // minute. The counter then stays at 0 or below, and later messages take 0.01 s again.
        return slowCalls-- > 0 ? 15.0 : 0.01;
    };
    asha.search(50);
    bilal.search(50);
    ASSERT_TRUE(world.advanceUntil([&] { return slowed; }, 20));
    // Bilal breaks off the first pairing while Asha's record is still on its way, and both must be
    // back before they search again.
    bilal.restart();
    bilal.app().scenes.load(SceneNumber::boot);
    ASSERT_TRUE(
        world.advanceUntil([&] { return asha.isHome() && bilal.reaches(SceneNumber::lobby, 0); }, 20));

    world.advance(1);
    asha.search(50);
    bilal.search(50);
    ASSERT_TRUE(matchStarts());
    // Long enough for the late answer to arrive during the second match, where it must not replace
    // the room code.
    world.advance(30);
    const QString code = bilal.app().service<SnL::GameManager>().RoomCode;
    EXPECT_FALSE(code.isEmpty());
    EXPECT_EQ(asha.app().service<SnL::GameManager>().RoomCode, code);
    // The earlier function refers to local variables of this test, but the fixture's players
    // outlive them. Replacing it keeps a message sent during the teardown from reading variables
    // that are gone.
    asha.network.latency = [] { return 0.01; };
}

TEST_F(Pairing, TheLobbysButtonFollowsTheRemoteSwitchAndDoesNothingUnderMaintenance) {
    const auto tapWith = [&](const QByteArray& configuration) {
        replaceFile(world.folder.filePath("app_version.json"), configuration);
        HomeScene& home = asha.open<HomeScene>(SceneNumber::lobby);
        world.advance(5);
        // Drops the sounds of opening the screen, so that only those of the tap are left to check.
        asha.audio.played.clear();
        home.snakesButton.OnClickSNL();
        world.advance(1);
        return asha.app().scenes.activeName();
    };
    EXPECT_EQ(tapWith(R"({"snl": {"status": false, "note": "Back at six"}})"), "Lobby");
    EXPECT_EQ(asha.app().warning.warningText.text(), "Back at six");
    EXPECT_EQ(tapWith(R"({"snl": {"status": true, "note": ""}})"), "SnakeAndLaderUI");
    EXPECT_FALSE(asha.app().hud.Hud.visible());

    for (const char* status : {"true", "false"}) {
        EXPECT_EQ(tapWith(R"({"undermaintenance": "Y", "snl": {"status": )" + QByteArray(status) + "}}"),
                  "Lobby");
        // Maintenance outweighs the switch: not even the note of a switched-off game appears.
        EXPECT_FALSE(asha.app().warning.canvas.visible() || asha.app().hud.Hud.visible());
        EXPECT_THAT(asha.audio.played, ::testing::IsEmpty());
    }
}

TEST_F(Pairing, TheFeeScreenChecksTheBalanceAndThenTheServer) {
    // The app's own figures add up to 1000, which is too little for a fee of 2000 but just enough
    // for 1000. The second search therefore gets past the app's check, and the server refuses it
    // by the balance that it keeps itself.
    asha.app().defaults.WALLET.set(900.5);
    asha.app().defaults.WINAMOUNT.set(99.5);
    EXPECT_EQ(asha.search(2000).fees.MainBalanceText.text(), "Your Balance : ₹ 1000");
    EXPECT_THAT(asha.toasts, ElementsAre("Not enough amount in both wallet to create the game."));
    EXPECT_TRUE(asha.network.requestsTo("request-game").empty());

    const SelectPriceScreen& fees = asha.search(1000).fees;
    world.advance(1);
    EXPECT_EQ(fees.infoText.text(), "You do not have enough balance for this entry fee.");
    EXPECT_TRUE(fees.canvas.visible());
    EXPECT_FALSE(asha.app().hud.Hud.visible());
}

TEST_F(Pairing, OnlyPlayersOfOneFeeMeetEvenWhenTheySearchAtOnceAndNoThirdGetsIn) {
    SnakesPlayer chitra(world, "Chitra");
    SnakesPlayer dev(world, "Dev");
    chitra.search(100);
    asha.search(50);
    bilal.search(50);
    ASSERT_TRUE(matchStarts());
    dev.search(50);
    world.advance(5);

    // Chitra waits for another fee and Dev came too late, so each sits alone in a room.
    EXPECT_EQ(chitra.rooms().room().members.size(), 1U);
    EXPECT_EQ(dev.rooms().room().members.size(), 1U);
    const GameplayUI& ui = bilal.match()->ui;
    EXPECT_EQ(ui.firstCard.playerNameText.text() + ui.secondCard.playerNameText.text(), "AshaBilal");
    EXPECT_EQ(ui.totalAmountText.text(), "100");
    // Two stakes of 50. Nothing is held yet for the two who still wait.
    EXPECT_EQ(world.core().stakes.held(), 100);
}

TEST_F(Pairing, NothingIsLostOnAGuestWhoseNewsComesAllAtOnce) {
    asha.search();
    world.advance(1);
    bilal.search();
    ASSERT_TRUE(world.advanceUntil([&] { return bilal.rooms().inRoom(); }));
    // One slow message, behind which the scene change, the pawns and the lives queue up.
    bilal.network.latency = [&, until = world.timeline.now() + 2] {
        return std::max(0.0, until - world.timeline.now());
    };
    ASSERT_TRUE(matchStarts());
    world.advance(1);
    EXPECT_EQ(bilal.match()->state.opponents.size(), 2U);
    EXPECT_TRUE(bilal.match()->timer.isTimerRunning());
}

TEST_F(Pairing, ALonePlayerMayBackOutUntilFifteenSecondsAreLeftAndThenTimesOut) {
    MatchMackingScreen& screen = asha.search().matchmaking;
    const auto backKeyWorksAt = [&](const QString& time) {
        EXPECT_TRUE(world.advanceUntil([&] { return screen.TimerText.text() == time; }, 120));
        // Closes the question that an earlier call may have left open, so that what shows
        // afterwards comes from this press of the back key.
        screen.OnExitNoButtonClicked();
        asha.platform().lifecycle.backKey.raise();
        return screen.ExitUI.visible();
    };
    EXPECT_TRUE(backKeyWorksAt("02:00"));
    EXPECT_TRUE(backKeyWorksAt("00:16"));
    EXPECT_FALSE(backKeyWorksAt("00:15"));
    // Together the two waits bracket the end: with 15 s on the clock Asha is still there after
    // 14.9 s and gone by 15.2 s.
    EXPECT_FALSE(asha.reaches(SceneNumber::boot, 14.9));
    EXPECT_TRUE(asha.reaches(SceneNumber::boot, 0.3));
    world.advance(1);
    EXPECT_EQ(world.backend().rooms.roomCount(), 0U);
}

TEST_F(Pairing, BackingOutWhileJoiningLeavesNoRoomBehind) {
    asha.network.latency = [] { return 0.5; };
    MatchMackingScreen& screen = asha.search().matchmaking;
    // With half a second on each message, the server has the room before Asha's app hears of it,
    // and her exit falls into that gap.
    ASSERT_TRUE(world.advanceUntil([&] { return world.backend().rooms.roomCount() == 1; }));
    screen.OnExitYesButtonClicked();
    world.advance(3);
    EXPECT_EQ(world.backend().rooms.roomCount(), 0U);
}

TEST_F(Pairing, ARefusedRecordIsAskedForAFewTimesAndAnEndedSessionOnlyOnce) {
    // An empty answer counts as a refusal like status 0 and is asked for five times in all, while
    // status 401 ends the attempts at the first.
    for (const auto& [body, attempts] :
         {std::pair(R"({"status":0})", 5U), {"", 5U}, {R"({"status":401})", 1U}}) {
        SCOPED_TRACE(body);
        // Requests and toasts pile up over the rounds, so both are cleared for each to be judged
        // by its own.
        asha.network.requests.clear();
        asha.network.script("create-game-record", body);
        bilal.toasts.clear();
        asha.search();
        world.advance(1);
        bilal.search();
        world.advance(backend::GameRecords::abandonedAfter + 1);
        EXPECT_EQ(asha.network.requestsTo("create-game-record").size(), attempts);
        EXPECT_TRUE(asha.isHome() && bilal.isHome());
        EXPECT_THAT(bilal.toasts, Contains("The opponent could not connect please try again."));
        // The full balance from before the search: the abandoned match has cost Bilal nothing.
        EXPECT_EQ(bilal.money(), 500);
    }
}

TEST_F(Pairing, TheEarlierScreensLeadThroughAPrivateRoomIntoAMatch) {
    SnakesLobbyScene& host = asha.openFees();
    host.mainMenu.OnClickBtnLudo();
    host.createOrJoin.OnClickBtnCreate();
    host.createRoom.OnClickBtnCreateRoom();
    world.advance(1);
    const QString name = host.createRoom.roomCodeText.text();
    EXPECT_EQ(name.size(), 36);

    // This second tap must leave the first room standing, since the guest enters by its name
    // further down.
    host.createRoom.OnClickBtnCreateRoom();
    EXPECT_EQ(asha.app().dialog.messageText.text(),
              "You are connected to room. Please leave this room first before creating new.");

    SnakesLobbyScene& guest = bilal.openFees();
    guest.createOrJoin.OnClickBtnJoin();
    for (const auto& [typed, answer] :
         {std::pair("", "Please enter room code"),
          {"nowhere", "There is no such room. Please enter valid room code."}}) {
        guest.joinRoom.roomCodeInput.setText(typed);
        guest.joinRoom.OnClickBtnJoinRoom();
        world.advance(1);
        EXPECT_EQ(bilal.app().dialog.messageText.text(), answer);
    }
    // Asha taps nothing more; Bilal's entry with the right code is enough to start the match for
    // both.
    guest.joinRoom.roomCodeInput.setText(name);
    guest.joinRoom.OnClickBtnJoinRoom();
    ASSERT_TRUE(matchStarts());
    EXPECT_EQ(asha.match()->ui.secondCard.playerNameText.text(), "Bilal");
}

TEST_F(Pairing, AClosedRoomTakesBackOnlyItsOwnInactiveMember) {
    asha.search();
    bilal.search();
    ASSERT_TRUE(matchStarts());
    const QString room = bilal.rooms().room().name;
    const QString userId = bilal.rooms().localPlayer().userId;

    // The false claim comes first, while Bilal's place is still inactive. It must neither bring
    // him back nor spoil the place for the true claim that follows.
    for (const QString& claimed : {QString("somebody else"), userId}) {
        bilal.restart();
        // Written anew in each round, because the refused claim clears the stored code.
        bilal.preferences.setString("room_code", room);
        bilal.preferences.setString("user_id", claimed);
        RoomHelper kit(bilal.app());
        RejoiningSceneLoader loader(bilal.app(), kit);
        loader.rejoinOrOpenLobby();
        world.advance(2.1);
        EXPECT_EQ(asha.rooms().otherMember() != nullptr, claimed == userId);
        EXPECT_EQ(bilal.preferences.getString("room_code"), claimed == userId ? room : "");
    }
}

} // namespace
} // namespace marvolt::testing
