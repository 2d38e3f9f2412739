/*
 * Runs the offline table from seating to the end of the game. begin starts setUp, which leads to
 * the first GetActiveTurn; every turn after that ends in another call of it, which looks for a
 * win, picks the seat, restarts the countdown and sets a computer seat playing. NexTurn decides
 * from DiceValue, SpecialMove and CurrentTurn, so these have to be settled before a hand-over. A
 * skipped or expired turn goes through forfeitTurn first.
 */
#include "ludo/offline/GameManager.h"

#include "platform/Pictures.h"
#include "shell/App.h"

namespace marvolt {
namespace {

constexpr int turnSeconds = 30;
constexpr int hurryAt = 10;
constexpr int tickingFrom = 6;

} // namespace

GameManager::GameManager(App& app) : LudoTable(app, "Marvolt/Ludo/OfflineTable", 4) {
    listen(app.platform.lifecycle.backKey, [this] { Action_Open_Exit(); });
    SetPlayer();
    SetColors(app.handOver.LocalColor);
    SetMySeat(0);
    namePlayers();
}

void GameManager::begin() {
    // Loads in a routine of its own, so a slow network does not hold up the game; until then the
    // picture from namePlayers stays.
    start(loadPicture(app.platform.network, app.defaults.PROFILEPIC.get(), UIPlayer[0].ProfilePic));
    start(setUp());
}

void GameManager::namePlayers() {
    const bool passAndPlay = app.handOver.GameMode != GAMEMODE::AIMODE;
    txtMode.setText(passAndPlay ? "Pass & Play" : "Vs Computer");
    txtTurn.setText("Get ready");

    const QString username = app.defaults.USERNAME.get();
    const QString ownName = username.isEmpty() ? "You" : username;
    // Counts filled seats only, so people on seats 0 and 2 are called Player 1 and Player 2.
    int seated = 0;
    for (const int seat : allSeats) {
        PlayerUI& panel = UIPlayer[seat];
        panel.Parent.setVisible(isSeated(seat));
        if (!isSeated(seat)) continue;
        ++seated;

        if (isComputer(seat)) {
            panel.txtPlayerName.setText(referee.fourSeats() ? QString("Computer %1").arg(seat) : "Computer");
            panel.ProfilePic.setSprite(art("ludo/robot"));
        } else {
            panel.txtPlayerName.setText(passAndPlay ? QString("Player %1").arg(seated) : ownName);
            panel.ProfilePic.setSprite(art(QString("shell/avatar-%1").arg(panel.colour() + 1)));
        }
    }
}

Routine GameManager::setUp() {
    co_await seconds(0.2);
    for (const int seat : allSeats) {
        for (Player_Ludo& token : Game[seat].Player) token.DeActiveMe();
        Game[seat].Life = MAXLIFE;
        Game[seat].ISAvailable = isSeated(seat);
        // Players who pass the screen round each throw their own die.
        Game[seat].setThrownHere(!isComputer(seat));
        UIPlayer[seat].SetLife(MAXLIFE);
    }
    co_await seconds(2);
    app.hud.HudHide();
    // NexTurn steps on before it looks, so the search begins at seat 3. If only 0 and 2 are
    // playing, seat 0 opens the game.
    CurrentTurn = 2;
    co_await seconds(1);
    GetActiveTurn();
}

bool GameManager::isComputer(int seat) const {
    return app.handOver.GameMode == GAMEMODE::AIMODE && seat != LOCALPLAYERID;
}

void GameManager::DiceThrow(int index) {
    const Button& dice = Game[CurrentTurn].Dice;
    // The index counts from 1, so 3 is accepted only while CurrentTurn is 2. The die also has to
    // be on show and enabled, which showTurn grants only to a person's seat.
    if (index - 1 == CurrentTurn && dice.visible() && dice.interactable())
        act(person.DiceAction(CurrentTurn, false));
}

void GameManager::GetActiveTurn() {
    // Comes before the test for a turn that ran out, so a walk that ends the game costs no life.
    if (WinCheck()) return;
    // A turn that has run out ends here, whatever the roll or the walk has earned.
    if (turnRanOut_) return forfeitTurn();
    const int id = NexTurn();
    app.sound.TimerSoundoff();
    restart(countdown_, Timer(id));
    showTurn(id);
    UIPlayer[id].Timertext.setText(QString::number(turnSeconds));

    // For a person no action starts here; the table waits for a tap on the die, a skip or the end
    // of the countdown.
    if (id == LOCALPLAYERID) {
        app.sound.PlayYourTurn();
        if (app.defaults.VIBRATION.get()) app.platform.device.vibrate();
    } else if (isComputer(id)) {
        app.sound.PlayOtherTurn();
        act(computer.AIDICEMove(id));
    }
}

int GameManager::NexTurn() {
    // Returns before the resets below, so the dice rolled so far and their count carry over to the
    // next roll.
    if (DiceValue == 6 && SpecialMove <= 0) return CurrentTurn;

    // A six that is rolled while an extra turn is pending goes too: that extra turn is spent in its place.
    DICECOUNTER = 0;
    DiceArray.clear();
    for (PlayerUI& panel : UIPlayer) panel.hideChips();
    if (SpecialMove > 0) {
        --SpecialMove;
        return CurrentTurn;
    }

    // The game is not over, so some seat is playing.
    do CurrentTurn = (CurrentTurn + 1) % rules::seatCount;
    while (!referee.isPlaying(CurrentTurn));
    return CurrentTurn;
}

void GameManager::showTurn(std::optional<int> seat) {
    const bool byPerson = seat && !isComputer(*seat);
    for (GameElements& elements : Game) {
        // An empty optional equals no number, so without a seat every die is hidden and disabled.
        elements.Dice.setVisible(elements.number() == seat);
        elements.Dice.setInteractable(elements.number() == seat && byPerson);
    }
    SkipButton.setVisible(byPerson);

    if (!seat)
        txtTurn.setText("Game over");
    else if (byPerson && app.handOver.GameMode == GAMEMODE::AIMODE)
        txtTurn.setText("Your turn");
    else
        txtTurn.setText(UIPlayer[*seat].txtPlayerName.text() + "'s turn");
}

Routine GameManager::Timer(int id) {
    turnTimer.StartAnimation(UIPlayer[id].profileboard);
    // Each value is shown after a wait of one second, so the hurry call comes after 21 seconds,
    // the ticking after 25 and the end after 31.
    for (int left = turnSeconds; left >= 0; --left) {
        co_await seconds(1);
        UIPlayer[id].Timertext.setText(QString::number(left).rightJustified(2, '0'));
        if (left == hurryAt) app.sound.PlayBeQuick();
        if (left == tickingFrom) app.sound.TimerSoundOn();
    }
    // A roll or a walk is played out first; its own hand-over then costs the seat its life.
    turnRanOut_ = true;
    // The flag is already up during this wait, so a hand-over by the action itself finds it in
    // GetActiveTurn. The call below serves a seat that was idle, or whose action ended without
    // handing on.
    co_await until([this] { return !action_.running(); });
    forfeitTurn();
}

void GameManager::Action_Skip() {
    app.sound.PlayTapSound();
    // A walk must not be cut off between two cells, and a seat with all its tokens home has
    // nothing left to skip.
    const bool aboutToBeRanked = Game[CurrentTurn].allHome();
    if (!SkipButton.visible() || MoveInProgress || aboutToBeRanked) return;

    // In pass-and-play the second half of a double tap would cost the next player a life.
    SkipButton.setInteractable(false);
    after(0.5, [this] { SkipButton.setInteractable(true); });

    // Stopped before the turn is given up, or the old action could go on to act in the next seat's
    // turn.
    action_.stop();
    Game[CurrentTurn].Dice.setSprite(UIPlayer[CurrentTurn].DefaultDiceSprite);
    forfeitTurn();
}

// Clears whatever would make NexTurn stay with this seat: a six and any extra turns. The flag has
// to fall before GetActiveTurn, which would otherwise come straight back here. The life is charged
// before it too, so that its search for a win and for the next seat already reckons with the loss.
void GameManager::forfeitTurn() {
    turnRanOut_ = false;
    person.withdrawOffer();
    referee.chargeMissedTurn(CurrentTurn);
    DiceArray.clear();
    SpecialMove = 0;
    DiceValue = 0;
    GetActiveTurn();
}

bool GameManager::WinCheck() {
    if (!referee.WinCheck()) return false;
    // Left running, the countdown would reach its end and charge a life after the game is over.
    countdown_.stop();
    app.sound.TimerSoundoff();
    turnTimer.stopAllRoutines();
    // A blink that is stopped leaves its board between the two colours.
    for (Node* board : turnTimer.images) board->setColor(turnTimer.C2);
    showTurn(std::nullopt);
    ExitUI.hide();
    return true;
}

} // namespace marvolt
