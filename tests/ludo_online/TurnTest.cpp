/*
 * Plays turns against the scripted server: rolls, choices, walks, captures, refusals and the end
 * of a game. A move is sent when the player picks it, or by the table itself where the rules
 * allow, but the token walks only when the server has accepted it. Many tests therefore shuffle
 * the acknowledgement, the token list, the next request for a move and a rejoin, and check that
 * the token still ends on the right cell and that the right dice are left. Tests that watch the
 * countdown add up each step of simulated time, including those inside the helpers.
 */
#include "ludo_online/ScriptedTable.h"

namespace marvolt::testing {
namespace {

using Turn = ScriptedTable;

TEST_F(Turn, ARollIsAskedForOnceAndShownOnItsAnswer) {
    startGame("[]");
    // The die 6 is taken out of [6,3,6] at its first place, so [3,6] is pending; taking out the
    // last one would leave [6,3].
    tell("make_diceroll", "'position':'2','dices_rolled':[6,3,6],'dice':6,'tokens':[]");
    world.advance(0.1);
    table->Game[me].Dice.click();
    // A second throw while the first request is still open must not send another.
    table->DiceThrow(me + 1);
    EXPECT_EQ(sent("dice_rolled"), json("{'room':'812','pending_dices':'[3,6]'}"));
    EXPECT_EQ(asked["dice_rolled"].size(), 1U);

    // The server's list replaces the pending dice as a whole.
    answer("dice_rolled", json("{'dice':4,'dices_rolled':[6,4]}"));
    world.advance(0.5);
    EXPECT_EQ(table->Game[me].Dice.sprite(), art("shell/die-4"));
    EXPECT_EQ(table->DiceArray, (Numbers{6, 4}));
}

TEST_F(Turn, TheCountdownCuesThePlayerAndThenTakesTheTurnAway) {
    startGame("[3,4,-1,-1]");
    askForMove("[2]");
    // With the 0.6 s of askForMove() this is 21.1 s into the turn. The later steps reach 25.1 s,
    // where the clock is heard and a move is still possible, and 31.1 s, where the offer ends
    // without a move being sent.
    world.advance(20.5);
    EXPECT_EQ(table->UIPlayer[me].Timertext.text(), "10");
    EXPECT_EQ(heard("clipBeQuick"), 1);
    world.advance(4);
    EXPECT_EQ(heard("clipclock"), 1);
    EXPECT_EQ(offered(), (Numbers{0, 1}));
    world.advance(6);
    EXPECT_EQ(table->UIPlayer[me].Timertext.text(), "00");
    EXPECT_EQ(offered(), Numbers{});
    EXPECT_FALSE(table->Game[me].Dice.visible());
    EXPECT_TRUE(sent("move_made").isMissing());
}

TEST_F(Turn, TheTableMovesByItselfOnlyOutOfTheYard) {
    struct Case {
        QByteArray positions, dice;
        QString playedToken;
        Numbers offered;
    };
    startGame("[]");
    // A 6 or a 1 opens the yard. With [6,3] only the 6 does, so token 0 leaves by itself, but with
    // [6,1] both would and the player chooses. A lone token on 50 waits for a tap even with a
    // single die, and 55 + 2 = 57 is beyond home at 56, so nothing is offered.
    for (const Case& each :
         {Case{"[-1,-1,-1,-1]", "[6]", "0", {}}, Case{"[-1,-1,-1,-1]", "[6,3]", "0", {}},
          Case{"[56,56,-1,56]", "[1]", "2", {}}, Case{"[-1,-1,-1,-1]", "[6,1]", "", {0, 1, 2, 3}},
          Case{"[50,-1,-1,-1]", "[3]", "", {0}}, Case{"[-1,-1,10,-1]", "[6]", "", {0, 1, 2, 3}},
          Case{"[55,-1,-1,-1]", "[2]", "", {}}}) {
        SCOPED_TRACE((each.positions + each.dice).toStdString());
        // Moves of earlier rounds are never answered here, and sent() would otherwise report one
        // of them.
        asked.clear();
        tell("tokenList", tokens("a", each.positions));
        askForMove(each.dice);
        world.advance(1); // An earlier move that was never acknowledged holds the choice up for so long.
        EXPECT_EQ(sent("move_made")["token_index"].textOr(), each.playedToken);
        EXPECT_EQ(offered(), each.offered);
    }
}

TEST_F(Turn, ThePopupPlaysOneDieAndTheOtherIsOfferedWithoutBeingAskedFor) {
    startGame("[52,20,-1,-1]");
    askForMove("[5,3]");
    token(me, 0).click();
    // From 52 the 5 would lead to 57, past home at 56, so only the 3 can be picked.
    EXPECT_FALSE(table->chooser.dbuttons[0].interactable());
    table->chooser.dbuttons[1].click();
    // The pending dice are sent with the played one still among them, and the token stays on 52
    // until the answer comes.
    EXPECT_EQ(
        sent("move_made"),
        json("{'room':'812','player_index':'2','token_index':'0','dice_value':'3','pending_dices':'[5,3]'}"));
    EXPECT_EQ(token(me, 0).Index, 52);

    answer("move_made");
    world.advance(1.5);
    // One sound for each of the cells 53, 54 and 55. The 5 is then left, which token 0 on 55
    // cannot use and token 1 on 20 can.
    EXPECT_EQ(heard("clipMove"), 3);
    EXPECT_EQ(offered(), Numbers{1});
    EXPECT_EQ(settled(me), (Numbers{55, 20, -1, -1}));
}

TEST_F(Turn, AnAcknowledgementThatIsOvertakenNeitherMovesTwiceNorSpendsTheNextDice) {
    startGame("[10,-1,-1,-1]");
    askForMove("[6,6,3]");
    token(me, 0).click();
    table->Action_DButton_Move(6);
    // The list already shows the move from 10 to 16, and the new request holds the dice that are
    // left. The late acknowledgement must not walk the token on to 22, nor take the 6 out of the
    // new [6,3].
    tell("tokenList", tokens("a", "[16,-1,-1,-1]"));
    tell("make_move", "'position':2,'dices_rolled':[6,3]");
    answer("move_made");
    EXPECT_EQ(settled(me), (Numbers{16, -1, -1, -1}));
    EXPECT_EQ(table->DiceArray, (Numbers{6, 3}));

    // The offer of the dice that are left must not reach into the next seat's turn.
    token(me, 0).click();
    table->Action_DButton_Move(6);
    answer("move_made");
    tell("make_move", "'position':0,'dices_rolled':[2]");
    EXPECT_EQ(settled(me), (Numbers{22, -1, -1, -1}));
    EXPECT_EQ(offered(), Numbers{});
}

TEST_F(Turn, ARefusedMoveHomeIsTakenBackAndCanBeMadeAgain) {
    startGame("[54,-1,-1,-1]");
    askForMove("[2]");
    token(me, 0).click();
    // The move would have ended at 54 + 2 = 56, which is home. After the refusal the token must
    // count as standing on 54 again, or it could not walk the 2 a second time.
    answer("move_made", json("{'status':0}"));
    tell("tokenList", tokens("a", "[54,-1,-1,-1]"));
    askForMove("[2]");
    EXPECT_EQ(settled(me), (Numbers{54, -1, -1, -1}));
    EXPECT_EQ(offered(), Numbers{0});
    EXPECT_TRUE(token(me, 0).IsWalk(2));
}

TEST_F(Turn, TheNextMoveIsOfferedAgainWhenTheLastIsAcknowledgedLate) {
    startGame("[-1,-1,-1,-1]");
    askForMove("[6,2]");
    token(me, 0).click();
    // The move out of the yard is still unanswered, so token 0 does not stand on cell 0 yet. Its
    // acknowledgement has to trigger a new look at the pending 2, because the server does not ask
    // again.
    askForMove("[2]");
    world.advance(2);
    EXPECT_EQ(offered(), Numbers{}) << "nothing can walk 2 from the yard";
    answer("move_made");
    EXPECT_EQ(settled(me), (Numbers{0, -1, -1, -1}));
    EXPECT_EQ(offered(), Numbers{0});
}

TEST_F(Turn, AMoveRefusedAfterTheServerHasMovedOnWalksNothingAndOpensNoChoice) {
    startGame("[10,-1,-1,-1]");
    askForMove("[3]");
    token(me, 0).click();
    // The move reached the server after the turn had run out, and the other seat now has a 4 to move.
    tell("life_deduct", "'position':2");
    tell("make_diceroll", "'position':0,'dices_rolled':[],'dice':0," + tokens("a", "[10,-1,-1,-1]"));
    tell("make_move", "'position':0,'dices_rolled':[4]");
    answer("move_made", json("{'status':0,'message':'That is not possible now.'}"));
    world.advance(1);
    // Token 0 could walk 4 from 10 to 14, so an offer here would mean that the other seat's die
    // was taken for the player's.
    EXPECT_EQ(offered(), Numbers{});
    EXPECT_EQ(settled(me), (Numbers{10, -1, -1, -1}));
    EXPECT_EQ(table->board.positionsOf(me), (Numbers{10, -1, -1, -1}));
}

TEST_F(Turn, ARefusedMoveWalksNothingAndIsOfferedAgainInTheTimeThatTheTurnHadLeft) {
    // A server may ask for the move again before its refusal arrives, after it, or not at all.
    startGame("[]");
    // heard() counts over the whole test, so each round is expected to add one cue.
    int round = 0;
    for (const QByteArray askedAgain : {"never", "before", "after"}) {
        SCOPED_TRACE(askedAgain.toStdString());
        tell("tokenList", tokens("a", "[10,-1,-1,-1]"));
        askForMove("[3]");
        // With the 0.6 s of askForMove() the tap falls 10 s into the turn.
        world.advance(9.4);
        token(me, 0).click();
        if (askedAgain == "before") tell("make_move", "'position':2,'dices_rolled':[3]");
        answer("move_made", json("{'status':0}"));
        if (askedAgain == "after") tell("make_move", "'position':2,'dices_rolled':[3]");

        world.advance(1);
        EXPECT_EQ(token(me, 0).Index, 10);
        EXPECT_EQ(offered(), Numbers{0});
        world.advance(10.06); // 21 s into the turn
        // Neither the refusal nor a repeated request may start the countdown afresh. A restart at
        // the tap would have used up only about 11 s by now and would show a higher number.
        EXPECT_EQ(table->UIPlayer[me].Timertext.text(), "10");
        EXPECT_EQ(heard("clipBeQuick"), ++round);
        world.advance(10);
        EXPECT_EQ(table->UIPlayer[me].Timertext.text(), "00");
        EXPECT_EQ(offered(), Numbers{});
        EXPECT_EQ(table->board.positionsOf(me), (Numbers{10, -1, -1, -1}));
        world.advance(10);
    }
}

TEST_F(Turn, AStaleTokenListBeforeTheAcknowledgementDoesNotStandForTheMove) {
    startGame("[-1,-1,-1,-1]");
    askForMove("[6,3]");
    ASSERT_EQ(sent("move_made")["token_index"].textOr(), "0");
    // Sent by the server before the move reached it.
    tell("tokenList", tokens("a", "[-1,-1,-1,-1]"));
    // The list above matched the position before the move, so it is no proof that the move was
    // already counted. The acknowledgement must still bring token 0 out to cell 0, from where it
    // can use the 3.
    answer("move_made", json("{'status':1}"));
    askForMove("[3]");
    EXPECT_EQ(settled(me), (Numbers{0, -1, -1, -1}));
    EXPECT_EQ(offered(), Numbers{0});
}

TEST_F(Turn, ARejoinThatOvertakesAMovesAcknowledgementStandsForTheMove) {
    struct Case {
        const char* what;
        QByteArray from, dice, turn, rejoinedAt;
        Numbers drawn;
    };
    // In the first case the rejoin already shows 10 + 3 = 13, and the late acknowledgement must
    // not make it 16. In the second it shows the token on cell 0 with the 3 left, which is then
    // played from there.
    for (const Case& each : {Case{"a 3 from cell 10, and then a roll",
                                  "[10,-1,-1,-1]",
                                  "[3]",
                                  "'current_turn_type':'roll','dices_rolled':[]",
                                  "[13,-1,-1,-1]",
                                  {13, -1, -1, -1}},
                             Case{"a 6 out of the yard, and then the 3",
                                  "[-1,-1,-1,-1]",
                                  "[6,3]",
                                  "'current_turn_type':'move','dices_rolled':[3]",
                                  "[0,-1,-1,-1]",
                                  {3, -1, -1, -1}}}) {
        SCOPED_TRACE(each.what);
        startGame(each.from);
        askForMove(each.dice);
        if (asked["move_made"].empty()) token(me, 0).click(); // Out of the yard the table moves by itself.
        ASSERT_FALSE(sent("move_made").isMissing());
        // Going away and coming back makes the table ask for join_previous while the move is still
        // open.
        phone.platform().lifecycle.setAway(true);
        world.advance(1);
        phone.platform().lifecycle.setAway(false);
        answer("join_previous",
               record("'game_started':true,'turn_start_at':30," + each.turn + ',', each.rejoinedAt));
        answer("move_made", json("{'status':1}"));
        world.advance(1.5);
        // Only the second case has a die left to play.
        if (offered() == Numbers{0}) {
            token(me, 0).click();
            answer("move_made", json("{'status':1}"));
        }
        EXPECT_EQ(settled(me), each.drawn);
    }
}

TEST_F(Turn, TwoMovesOfOneTokenWalkBothWhenTheFirstIsAcknowledgedAfterTheSecondIsSent) {
    startGame("[10,-1,-1,-1]");
    askForMove("[6,3]");
    token(me, 0).click();
    table->Action_DButton_Move(6);
    askForMove("[3]");
    world.advance(1);
    token(me, 0).click();
    ASSERT_EQ(sent("move_made")["dice_value"].textOr(), "3");
    // Both moves are open at this point and are answered oldest first, giving 10 + 6 = 16 and then
    // 16 + 3 = 19.
    answer("move_made");
    answer("move_made");
    EXPECT_EQ(settled(me), (Numbers{19, -1, -1, -1}));
    EXPECT_EQ(table->board.positionsOf(me), (Numbers{19, -1, -1, -1}));
}

TEST_F(Turn, ATokenListEndsAMoveOnTheRightCellWheneverItComes) {
    startGame("[]");
    const QByteArray move = "'player_index':0,'token_index':1,'dice_value':4";
    // A negative delay sends the list ahead of the move, which must then not walk from 9 on to 13.
    // The others put the list at the same moment as the move or at various times after it, up to 2
    // s.
    for (const Seconds delay : {-0.1, 0.0, 0.2, 0.5, 0.85, 2.0}) {
        SCOPED_TRACE(delay);
        tell("tokenList", tokens("b", "[5,5,-1,7]"));
        tell("make_move", "'position':0,'dices_rolled':[4]");
        if (delay >= 0) tell("move_made", move);
        world.advance(std::abs(delay));
        // The list names two tokens only; the other two keep their places, -1 and 7.
        tell("tokenList", tokens("b", "[5,9]"));
        if (delay < 0) tell("move_made", move);
        world.advance(0.02);
        EXPECT_EQ(settled(rival), (Numbers{5, 9, -1, 7}));
        // Tokens 0 and 1 shared cell 5, and the one left behind has to grow back to the size of a
        // token that stands alone.
        EXPECT_EQ(token(rival, 0).currentScale, SetChild::OnePlayerScale);
    }
}

TEST_F(Turn, AWholeTurnInOneBurstIsShownInOrderAndTakesTheTokenThatIsNamed) {
    startGame("[35,35,-1,-1]");
    // No time passes between these events, so they have to queue: the first 6 brings the token to
    // cell 0, the next to 6, and the 3 to 9.
    for (const char* die : {"6", "6", "3"})
        tell("move_made", QByteArray("'player_index':0,'token_index':0,'dice_value':") + die);
    // Both of the player's tokens stand on 35, and only the one named may go back to the yard.
    tell("token_killed", "'dead_tokens':[{'user':2,'token':1}]");
    tell("make_diceroll", "'position':2,'dices_rolled':[],'dice':0," + tokens("b", "[9,-1,-1,-1]"));
    askForMove("[6]");
    EXPECT_EQ(offered(), Numbers{}) << "the captured token is still on its way back";
    EXPECT_EQ(settled(rival), (Numbers{9, -1, -1, -1}));
    EXPECT_EQ(settled(me), (Numbers{35, -1, -1, -1}));
    // Six cells and three cells make nine sounds; the step out of the yard makes none.
    EXPECT_EQ(heard("clipMove"), 9);
    EXPECT_EQ(offered(), (Numbers{0, 1, 2, 3}));
}

TEST_F(Turn, EventsOfAnotherRoomAndMalformedOnesChangeNothing) {
    startGame("[3,4,-1,-1]", "[55,-1,-1,-1]");
    askForMove("[6,2]");
    token(me, 0).click();
    // Started by hand so that the check at the end can tell whether one of the events stopped it.
    table->app.sound.TimerSoundOn();

    // One payload carries the members of several events, so that the other room is what rules them
    // out.
    const QByteArray elsewhere =
        "'room':'9','position':0,'dices_rolled':[1],'dice':0," + tokens("a", "[9,9,9,9]");
    for (const char* event :
         {"make_diceroll", "make_move", "life_deduct", "end_game", "playerLeft", "tokenList"})
        tell(event, elsewhere);
    // The entries fail in different ways: a seat or token out of range, a number sent as text or
    // the reverse, a member left out, or a walk that cannot be made. The rival's token on 55 would
    // reach 57 with a 2, and a 3 does not open the yard for its token 1.
    for (const auto& [event, members] : std::vector<std::pair<QString, QByteArray>>{
             {"playerLeft", "'position':4"},
             {"playerLeft", "'position':'0'"},
             {"playerLeft", "'room':812,'position':0"},
             {"playerJoin", "'position':1"},
             {"make_diceroll", "'position':0"},
             {"make_diceroll", "'position':-1,'tokens':[]"},
             {"make_move", "'position':0,'dices_rolled':'[1]'"},
             {"dice_rolled", "'position':0,'dice_value':7"},
             {"move_made", "'player_index':0,'token_index':0,'dice_value':2"},
             {"move_made", "'player_index':0,'token_index':1,'dice_value':3"},
             {"move_made", "'player_index':0,'token_index':4,'dice_value':1"},
             {"move_made", "'player_index':0,'token_index':0,'dice_value':-5"},
             {"token_killed", "'dead_tokens':[{'user':7},{'token':-1},{'token':2}]"},
             {"token_killed", "'dead_tokens':[3]"},
             {"complete_turn", "'player_position':0"},
             {"received_emoji", "'position':0,'emoji_index':1"},
             {"received_emoji", "'position':'0','emoji_index':'8'"},
             {"tokenList", tokens("a", "[57,-2,-1,-1,9]")},
             {"tokenList", tokens("a", "[9,'x']")},
             {"tokenList", tokens("z", "[9]")}})
        tell(event, members);

    world.advance(0.1);
    EXPECT_TRUE(table->reactions.EmojiParent().isEmpty());
    EXPECT_EQ(settled(me), (Numbers{3, 4, -1, -1}));
    EXPECT_EQ(settled(rival), (Numbers{55, -1, -1, -1}));
    EXPECT_EQ(table->DiceArray, (Numbers{6, 2}));
    EXPECT_EQ(table->CurrentTurn, me);
    // The choice opened by the tap before the events must still be there, with both dice.
    EXPECT_TRUE(table->chooser.ValueSelectionPanel.visible());
    EXPECT_TRUE(phone.audio.sources.at("ADSClock").playing);
    EXPECT_EQ(phone.toasts, QStringList{"Start the game"});
}

TEST_F(Turn, ASeatLosesItsLivesAndLeavesAndTheResultsFollow) {
    startGame("[34,-1,-1,-1]", "[8,-1,-1,-1]");
    tell("life_deduct", "'position':0");
    tell("move_made", "'player_index':0,'token_index':1,'dice_value':6");
    tell("playerLeft", "'position':0");
    tell("complete_turn", "'player_position':2,'rank':1");
    tell("end_game", "'game_data':[{'player_index':2,'rank':1,'amount':100}]");
    // The results are held back for about half a second: at 0.45 s they are hidden, at 0.55 s they
    // are up.
    world.advance(0.45);
    EXPECT_EQ(table->UIPlayer[rival].Health[2].sprite(), art("shell/heart-empty"));
    EXPECT_EQ(table->UIPlayer[me].LeftImage.sprite(), PlayerUI::WinnerSprite(1));
    EXPECT_FALSE(table->results.WinUI.visible());
    world.advance(0.1);
    EXPECT_EQ(table->results.txtwinuseramount.text(), "You are a winner of 100 credits");
    // The parentheses matter: this is four times -1, all in the yard, where braces would make a
    // list of 4 and -1.
    EXPECT_EQ(settled(rival), Numbers(4, -1));
    EXPECT_EQ(token(me, 0).currentScale, SetChild::OnePlayerScale);
}

} // namespace
} // namespace marvolt::testing
