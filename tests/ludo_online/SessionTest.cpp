/*
 * Follows a seat at an online table from the request to join, through waiting, lost links and time
 * away, to the return to the lobby. The tests open the scene, answer, delay or cut off what the
 * table asks for, and compare the requests, the texts on screen and the active scene. Order
 * matters: a request must be open before it can be answered, and after a lost link the table asks
 * for join first and for join_previous only once it hears that it is still seated.
 */
#include "ludo_online/ScriptedTable.h"

namespace marvolt::testing {
namespace {

using Session = ScriptedTable;

TEST_F(Session, AQuickJoinWaitsItsTimeAndThenLeaves) {
    // This replaces the fixture's whole hand-over, so no room code is left and the table asks for
    // a public table.
    app().handOver = {
        .RoomCode = {}, .ISQuickJoin = true, .QuickJoinPlayer = 2, .QuickJoinAmount = 50, .QuickTokens = 2};
    app().defaults.LASTCOLOR.set(1);
    open(SceneNumber::twoTokenTable);
    EXPECT_TRUE(sent("joinPublicTabel").isMissing());
    world.advance(1);
    EXPECT_EQ(sent("joinPublicTabel"),
              json("{'token':'key','no_of_players':'2','room_fee':'50','no_of_tokens':'2'}"));

    answer("joinPublicTabel", record());
    WaitingRoom& room = table->waitingRoom;
    EXPECT_EQ(overlay(), "");
    // Two players at a fee of 50 make 100.
    EXPECT_EQ(table->txtRoomAmount.text(), "100");
    EXPECT_EQ(room.txtjoincode.text(), "Room code : 812");
    EXPECT_EQ(room.joinProfiles.atPlace(0).txtname.text(), "Asha");
    EXPECT_EQ(table->UIPlayer[rival].colour(), 3);
    EXPECT_FALSE(room.joinProfiles[1].Parent.visible());

    world.advance(1);
    EXPECT_EQ(room.txtWaitJoinTime.text(), "02:00");
    // The wait is shown from two minutes down, so 118 s later two seconds are left.
    world.advance(118);
    EXPECT_EQ(room.txtWaitJoinTime.text(), "00:02");
    ASSERT_TRUE(phone.reaches(SceneNumber::lobby, 1));
    EXPECT_EQ(sent("leaveTable"), json("{'token':'key','room':'812'}"));
}

TEST_F(Session, TheJoinTimeOutReplacesNoRefusalAndCoversNoJoinedTable) {
    open();
    EXPECT_EQ(sent("joinTable"), json("{'token':'key','room':'812','color':'0'}"));
    answer("joinTable", json("{'status':0,'message':'Full'}"));
    // Long enough for the join time-out to pass, which must leave the server's reason on show.
    world.advance(20);
    EXPECT_EQ(table->txtJoinfaliedInfo.text(), "Full");

    open();
    answer("joinTable", record());
    phone.platform().lifecycle.setAway(true);
    world.advance(20);
    EXPECT_FALSE(table->JoinfaliedUI.visible());

    // A status given as text, a position beyond seats 0 to 3 and a record without a table all
    // count as no answer: the back key opens no exit panel, and the time-out still comes.
    for (const Json& useless :
         {record().set("status", "1"), record().set("position", 4), json("{'status':1}")}) {
        open();
        answer("joinTable", useless);
        phone.platform().lifecycle.backKey.raise();
        EXPECT_FALSE(table->ExitUI.visible());
        world.advance(15);
        EXPECT_EQ(table->txtJoinfaliedInfo.text(), "Table join time out please try again");
    }
}

TEST_F(Session, ANewcomerTakesTheSeatOfOneWhoLeftTheWaitingRoom) {
    open();
    answer("joinTable", record());
    tell("playerLeft", "'position':0");
    tell("playerJoin", "'position':0,'name':'Charu'");
    world.advance(1);
    EXPECT_EQ(phone.toasts, QStringList({"Bala Left the game", "Charu Join the game"}));
    EXPECT_TRUE(token(rival, 0).visible());
    EXPECT_FALSE(table->UIPlayer[rival].LeftImage.visible());
}

TEST_F(Session, ARejoinRestoresTheTurn) {
    struct Case {
        QByteArray type, dice;
        Numbers pending;
        int value;
        Numbers offered;
    };
    app().handOver.AlreadyJoined = true;
    // For a roll, the last die is the current value and those before it are pending, so [6,6,3]
    // gives {6,6} and 3. For a move, all dice are pending: the 6 can bring tokens 0 and 3 out of
    // the yard, token 2 can walk on from 10, and token 1 is home at 56.
    for (const Case& each : {Case{"roll", "[6,6,3]", {6, 6}, 3, {}}, Case{"roll", "[4]", {}, 4, {}},
                             Case{"roll", "[]", {}, 0, {}}, Case{"move", "[6,4]", {6, 4}, 0, {0, 2, 3}}}) {
        open();
        answer("join_previous", record("'game_started':true,'turn_start_at':15,'current_turn_type':'" +
                                           each.type + "','dices_rolled':" + each.dice + ',',
                                       "[-1,56,10,-1]"));
        world.advance(0.1);
        EXPECT_EQ(table->DiceArray, each.pending);
        EXPECT_EQ(table->DiceValue, each.value);
        EXPECT_EQ(offered(), each.offered);
        EXPECT_EQ(table->Game[me].Dice.interactable(), each.type == "roll");
        EXPECT_EQ(table->UIPlayer[me].Timertext.text(), "15");
        EXPECT_EQ(overlay(), "");
        // This comes last because it lets more than 3 s pass, and the countdown checked above
        // would run on.
        EXPECT_EQ(settled(me), (Numbers{-1, 56, 10, -1}));
    }
}

TEST_F(Session, AReconnectionRejoinsAGameWhoseStartWasMissed) {
    open();
    answer("joinTable", record("'timerStart':10,"));
    phone.network.dropLinks();
    world.advance(2);
    EXPECT_THAT(phone.toasts, ::testing::Contains("Something went wrong please check your internet"));
    answer("join", json("{'status':1,'joined':1}"));
    for (int request = 0; request < 2; ++request)
        answer(
            "join_previous",
            record("'game_started':true,'turn_start_at':30,'current_turn_type':'roll','dices_rolled':[],"));
    world.advance(20);
    ASSERT_EQ(app().scenes.current(), table);
    EXPECT_FALSE(table->waitingRoom.JoinWaitScreen.visible());
    EXPECT_TRUE(table->Game[me].Dice.interactable());

    phone.network.dropLinks();
    world.advance(2);
    answer("join", json("{'status':1,'joined':0}"));
    EXPECT_EQ(app().scenes.activeNumber(), SceneNumber::lobby);
}

TEST_F(Session, AJoinThatTheLineCutOffSaysSoBackInTheLobby) {
    open();
    phone.network.dropLinks();
    world.advance(2);
    // Here joinTable was never answered before the link fell, so the player is also told why the
    // lobby is back.
    answer("join", json("{'status':1,'joined':0}"));
    EXPECT_EQ(app().scenes.activeNumber(), SceneNumber::lobby);
    EXPECT_THAT(phone.toasts,
                ::testing::Contains("The connection was lost before you had a seat. Please try again."));
}

TEST_F(Session, ALostLinkRaisesTheOverlayAndLeavesTheSoundAsThePlayerHadIt) {
    startGame("[]");
    for (const bool soundOn : {false, true}) {
        app().sound.SetSoundStateMusic(soundOn);
        answersPings = false;
        // Unanswered pings bring up the overlay and mute the sound. Once they are answered again,
        // the volume returns to the player's own setting, which is 0 in the first round and 1 in
        // the second.
        world.advance(9);
        EXPECT_EQ(overlay(), "Reconnecting...");
        EXPECT_EQ(phone.audio.masterVolume, 0);
        answersPings = true;
        world.advance(5);
        EXPECT_EQ(overlay(), "");
        EXPECT_EQ(phone.audio.masterVolume, soundOn ? 1 : 0);
    }

    answersPings = false;
    phone.reachability.given.append(QHostAddress("2001:db8::1"));
    // A change of the phone's addresses raises the overlay almost at once, without the wait for
    // missed pings.
    world.advance(0.05);
    EXPECT_EQ(overlay(), "Reconnecting...");
    world.advance(2);
    EXPECT_EQ(sent("ping"), json("{'pingCount':'1000'}"));
    ASSERT_TRUE(phone.reaches(SceneNumber::boot, 30));
    EXPECT_EQ(phone.audio.masterVolume, 1);
}

TEST_F(Session, TimeAwayCountsFromTheLossOfFocus) {
    Lifecycle& lifecycle = phone.platform().lifecycle;
    // These 200 s must not count as time away; if they did, even the first absence would end in
    // the lobby.
    world.advance(200);
    open();
    answer("joinTable", record());

    // The limit lies between the two: after 90.0 s the table is still open for the second round,
    // after 90.5 s the lobby is.
    for (const Seconds away : {90.0, 90.5}) {
        ASSERT_EQ(app().scenes.current(), table);
        lifecycle.setAway(true);
        // tell() puts braces around its members, so the record's outer pair is cut off first.
        tell("startGame", record().compact().sliced(1).chopped(1));
        world.advance(away);
        lifecycle.setAway(false);
        EXPECT_EQ(sent("go_in_background"), Json::object());
        EXPECT_EQ(sent("join_previous"), Json::object());
    }
    EXPECT_EQ(app().scenes.activeNumber(), SceneNumber::lobby);
}

} // namespace
} // namespace marvolt::testing
