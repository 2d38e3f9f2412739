/*
 * Brings the dice, the seat panels and the waiting room cards into line with the state of the
 * table. It reads `DiceArray`, `CurrentTurn` and the users through `table_`, so a caller sets
 * those before asking for a redraw. Rolls run as routines: the local seat's is kept in a handle so
 * that it can be replaced or stopped, while another seat's is returned for the caller to run.
 */
#include "ludo_online/turn/TableHud.h"

#include "ludo_online/OnlineTable.h"
#include "ludo_online/protocol/TableMessages.h"
#include "platform/Pictures.h"
#include "shell/App.h"

namespace marvolt {
namespace {

constexpr Seconds punchTime = 0.5;

} // namespace

void TableHud::ShowTurn(int seat) {
    if (table_.kind.logsTurns) table_.app.log.write("ShowTurn : Turn Come");
    DeactivateOtherPlayerDice(seat);
    DeactivateOtherPlayerTimerText(seat);
}

void TableHud::DeactivateOtherPlayerDice(int current) {
    for (GameElements& seat : table_.Game) {
        seat.Dice.setVisible(seat.number() == current);
        // Being shown is not enough to be tapped: when seat 2 is in turn and the local seat is 0,
        // die 2 is visible but takes no taps.
        seat.Dice.setInteractable(seat.number() == current && current == table_.LOCALPLAYERID);
    }
}

void TableHud::DeactivateOtherPlayerTimerText(int seat) {
    for (PlayerUI& panel : table_.UIPlayer) panel.hideTimer();
    table_.UIPlayer[seat].showTimer();
}

void TableHud::DeactivateCurrentPlayerDice(int seat) {
    table_.Game[seat].Dice.setInteractable(false);
}

// `showDefault` wins over `value`. Faces are stored from index 0, so a 4 takes `DiceVal.at(3)`; a
// value that is no die leaves the present face alone.
void TableHud::ShowDice(int seat, int value, bool showDefault) {
    const PlayerUI& panel = table_.UIPlayer[seat];
    if (showDefault)
        table_.Game[seat].Dice.setSprite(panel.DefaultDiceSprite);
    else if (messages::isDie(value))
        table_.Game[seat].Dice.setSprite(panel.DiceVal.at(value - 1));
}

void TableHud::putToRest() {
    for (const int seat : allSeats) {
        table_.Game[seat].Dice.hide();
        table_.UIPlayer[seat].hideTimer();
        table_.DeactivateTokensOfPlayer(seat);
    }
    DisableAllPlayerDiceHistory();
    table_.turnTimer.stopAllRoutines();
}

void TableHud::showLocalRoll(int seat, int value) {
    table_.roller.punch(seat, punchTime);
    table_.restart(localDiceAnimationRoutine, LocalDiceAnimation(seat, value));
}

void TableHud::stopLocalRoll() {
    // The test comes before the stop, because it needs the handle still running. A roll that has
    // already ended keeps the face it landed on, and only an interrupted one goes back to the
    // default.
    if (localDiceAnimationRoutine.running()) ShowDice(table_.LOCALPLAYERID, 0, true);
    localDiceAnimationRoutine.stop();
}

Routine TableHud::LocalDiceAnimation(int seat, int value) {
    // This wait takes the place of one rolling frame, which is why the tumble below gets one
    // fewer.
    co_await seconds(yieldDelay);
    co_await table_.roller.tumble(seat, value, yieldDelay, DiceRoller::rollingFrames - 1);
}

Routine TableHud::DiceAnimation(int seat, int value) {
    Button& dice = table_.Game[seat].Dice;
    dice.show();
    dice.setScale(1);
    co_await nextFrame();
    table_.roller.punch(seat, punchTime);
    co_await table_.roller.tumble(seat, value, yieldDelay);
}

void TableHud::showPendingDice() {
    DisableAllPlayerDiceHistory();
    ShowCurrentPlayerDiceHistory(table_.CurrentTurn);
}

// Only adds chips, so `showPendingDice` hides the old ones first. A chip has the same position as
// its die in the list, and dice beyond the last chip are not shown.
void TableHud::ShowCurrentPlayerDiceHistory(int seat) {
    PlayerUI& panel = table_.UIPlayer[seat];
    const std::vector<int>& dice = table_.DiceArray;
    for (int chip = 0; chip < std::min(std::ssize(dice), std::ssize(panel.imgDiceHistory)); ++chip) {
        if (messages::isDie(dice[chip])) panel.showChip(chip, dice[chip]);
    }
}

void TableHud::DisableAllPlayerDiceHistory() {
    for (PlayerUI& panel : table_.UIPlayer) panel.hideChips();
}

void TableHud::DisableOtherPlayerDiceHistory(int seat) {
    for (const int other : allSeats) {
        if (other != seat) table_.UIPlayer[other].hideChips();
    }
}

void TableHud::DisableDiceHistory() {
    table_.UIPlayer[table_.LOCALPLAYERID].hideChips();
}

bool TableHud::CloseForMe(int values) {
    return table_.UIPlayer[table_.LOCALPLAYERID].hideChip(values);
}

void TableHud::DisableDiceSelectionButton() {
    table_.chooser.close();
}

void TableHud::SetPlayerUI() {
    for (const int seat : allSeats) {
        showName(seat, table_.user(seat).name);
        // A picture that is already there stays while the load runs, so calling this again does
        // not put the stock picture over it.
        if (!table_.UIPlayer[seat].ProfilePic.hasPicture()) showStockPicture(seat);
        LoadProfilePic(seat, table_.user(seat).profile_pic);
    }
}

void TableHud::showName(int seat, const QString& name) {
    table_.UIPlayer[seat].txtPlayerName.setText(name);
    table_.waitingRoom.joinProfiles[seat].txtname.setText(name);
}

void TableHud::LoadProfilePic(int seat, const QString& address) {
    Network& network = table_.app.platform.network;
    table_.start(loadPicture(network, address, table_.UIPlayer[seat].ProfilePic));
    table_.start(loadPicture(network, address, table_.waitingRoom.joinProfiles[seat].profilepic));
}

void TableHud::showStockPicture(int seat) {
    PlayerUI& panel = table_.UIPlayer[seat];
    // Picture names count from 1, so colour 0 shows `shell/avatar-1`. The panel is set first
    // because the waiting room card copies from it.
    panel.ProfilePic.setSprite(art(QString("shell/avatar-%1").arg(panel.colour() + 1)));
    table_.waitingRoom.joinProfiles[seat].profilepic.copyFrom(panel.ProfilePic);
}

void TableHud::Action_TestingDice(int value) {
    table_.TestingDice = true;
    table_.ExpactedDice = value;
}

void TableHud::TurnOffTimerSound() {
    table_.app.sound.TimerSoundoff();
}

} // namespace marvolt
