/*
 * Turns the events of the match state, the room sync and the clock into what the player sees and
 * hears. The constructor subscribes to them, and open() then prepares the screen, waits for the
 * opponent's first pawn and hands out the first turn. After that each completed turn resets the
 * local turn and moves the highlight to the other card. When the match is decided, endPlay()
 * freezes the display, and the results follow after a delay.
 */
#include "snakes/match/GameplayUI.h"

#include "snakes/match/MatchScene.h"

namespace marvolt::snakes {

GameplayUI::GameplayUI(MatchScene& match)
    : SnakesBehaviour(match.app),
      turn(match),
      myDetailCard(match.state.IsMe(PlayerType::Player1) ? firstCard : secondCard),
      opponentDetailCard(match.state.IsMe(PlayerType::Player1) ? secondCard : firstCard),
      match_(match) {
    PlayerManager& state = match.state;
    listen(state.EventOnTurnCompleted, [this](PlayerType last) { Player_EventMovementCompleted(last); });
    listen(state.EventGameCompleted, [this](bool isMine) { Player_EventGameCompleted(isMine); });
    listen(state.EventOnGameEnded, [this](bool isMine) { EventGameLost(isMine); });
    listen(state.EventOnLiveDecreased, [this](int lives) { myDetailCard.LivesUpdated(lives); });
    listen(state.EventOnOpponentLiveDecreased, [this](int lives) { opponentDetailCard.LivesUpdated(lives); });
    listen(match.sync.EventRollDice, [this](bool) { EventRollDice(); });
    listen(match.sync.EventUpdateDiceNumber, [this](int number) { showFace(number); });
    listen(match.timer.EventOnTimeChanged, [this](Seconds left) { EventOnTimeChanged(left); });
    listen(app_.platform.lifecycle.backKey, [this] { match_.quitting.Show(); });
}

Routine GameplayUI::open() {
    PlayerManager& state = match_.state;
    app_.sound.TimerSoundoff();
    showFace(0);
    diceNumberImage.setVisible(state.IsMyTurn());
    LoadingUI.show();
    showMyPicture(myDetailCard.picture);
    start(LoadAvatar(record_.OpponentProfilePic, opponentDetailCard.picture));
    // Runs alongside this routine and fills the record's code and pot when the room has them.
    match_.loader.GetRoomCodeFromRoomPropertiesAsync();
    setGameDatainUI();

    co_await next(state.opponentAppeared);
    // The match may have been decided during the wait. Going on would then close the room and
    // start a clock for a match that is over.
    if (turn.gameEnded()) co_return;
    LoadingUI.hide();
    rooms_.setAccess(false, false);
    turn.reset(state.IsMyTurn());
    showTurn(state.currentPlayerTurn);
    // Repeated because the loader may have filled in the record since the first call.
    setGameDatainUI();
    // Only the side in turn starts the clock from here.
    if (state.IsMyTurn()) match_.timer.StartTimer();
}

void GameplayUI::setGameDatainUI() {
    roomCodeText.setText(record_.RoomCode);
    totalAmountText.setText(QString::number(record_.TotalAmount));
    myDetailCard.SetName(rooms_.localPlayer().nickname);
    opponentDetailCard.SetName(record_.OpponentName);
}

void GameplayUI::showTurn(PlayerType side) {
    const bool isMine = match_.state.IsMe(side);
    // The other card is reset before this one is activated, because both share one blinker.
    setTurnSeat(static_cast<int>(side));
    (isMine ? opponentDetailCard : myDetailCard).resetTrunAnimation();
    (isMine ? myDetailCard : opponentDetailCard).activateTrunAnimation();
}

void GameplayUI::showFace(int number) {
    diceThrowImage.hide();
    setFace(number);
    diceNumberImage.setSprite(art(number == 0 ? "shell/die-cube" : QString("shell/die-%1").arg(number)));
    diceNumberImage.show();
}

void GameplayUI::Player_EventMovementCompleted(PlayerType last) {
    // The die goes to this player when the other side was the last to play. After the end of the
    // match reset() withholds it all the same.
    turn.reset(!match_.state.IsMe(last));
    app_.sound.PlayYourTurn();
    showFace(0);
    // showFace() has just made the die visible, so this has to come after it to hide the die from
    // the player who waits.
    diceNumberImage.setVisible(turn.canThrow());
    showTurn(otherSide(last));
}

// Leaves the local turn and the blinking cards alone, so the right to throw does not change here.
void GameplayUI::turnData(PlayerType last) {
    match_.state.ResetPlayerState();
    diceNumberImage.setVisible(match_.state.IsMe(last));
    setTurnSeat(static_cast<int>(last));
}

void GameplayUI::EventRollDice() {
    if (turn.gameEnded()) return;
    app_.sound.PlayDiceSound();
    diceNumberImage.hide();
    diceThrowImage.show();
}

void GameplayUI::EventOnTimeChanged(Seconds left) {
    // The ticking covers the last stretch without its final half second: at 9 seconds it is
    // silent, at 8.9 it sounds, at 0.5 it stops.
    const bool isLate = left < 9 && left > 0.5;
    // The exchange stores the new state and yields the old one, so the sound is switched only on a
    // crossing and not on each tick of the clock.
    if (isLate != std::exchange(ticking_, isLate))
        isLate ? app_.sound.TimerSoundOn() : app_.sound.TimerSoundoff();
    timerImage.setFillAmount(std::clamp(left / SnL::TurnTimer::Countdown, 0.0, 1.0));
}

void GameplayUI::endPlay() {
    turn.setGameEnded(true);
    LoadingUI.hide();
    diceThrowImage.hide();
    // The blinker stops before the plates are reset, or it could colour them again.
    blink.stopAllRoutines();
    firstCard.resetTrunAnimation();
    secondCard.resetTrunAnimation();
}

void GameplayUI::Player_EventGameCompleted(bool isMine) {
    // The first outcome stands. A pawn that comes home after the match has been decided must not
    // bring up a second result.
    if (!match_.state.decide(isMine)) return;
    after(MatchScene::resultDelay,
          [this, isMine] { isMine ? match_.results.WinnerUIShow() : match_.results.LostUIShow(); });
}

void GameplayUI::EventGameLost(bool isMine) {
    // Here the flag tells that the local side has lost, the reverse of the handler above, hence
    // the negation.
    after(MatchScene::resultDelay, [this, isMine] { match_.results.ShowWinlostUI(!isMine); });
}

void GameplayUI::OnClickBtnHome() {
    // Once the match is decided its result is about to be reported, and the results have their own way home.
    if (!turn.gameEnded()) match_.quitting.OnQuitGame();
}

} // namespace marvolt::snakes
