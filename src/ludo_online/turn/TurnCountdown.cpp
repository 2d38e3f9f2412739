#include "ludo_online/turn/TurnCountdown.h"

#include "ludo_online/OnlineTable.h"
#include "ludo_online/protocol/TableMessages.h"
#include "shell/App.h"

namespace marvolt {
namespace {

// Counted from the start of the countdown, so one that is taken up late after a rejoin may have neither.
constexpr int hurryRound = 20;
constexpr int tickingRound = 24;

} // namespace

void TurnCountdown::StartTimer(int id, int duration) {
    table_.app.sound.TimerSoundoff();
    StopTimer();
    table_.restart(running_, Timer(id, duration));
}

void TurnCountdown::StopTimer() {
    running_.stop();
    for (PlayerUI& panel : table_.UIPlayer) panel.setTimeUp(false);
}

Routine TurnCountdown::Timer(int id, int duration) {
    PlayerUI& panel = table_.UIPlayer[id];
    table_.turnTimer.StartAnimation(panel.profileboard);
    panel.Timertext.setText(QString::number(duration));

    for (int left = duration; left >= 0; --left) {
        co_await seconds(1);
        panel.Timertext.setText(QString::number(left).rightJustified(2, '0'));
        if (!table_.isLocalTurn()) continue;
        if (duration - left == hurryRound) table_.app.sound.PlayBeQuick();
        if (duration - left == tickingRound) table_.app.sound.TimerSoundOn();
    }

    if (table_.isLocalTurn()) takeTurnAway();
    co_await flashTimeUp(id);
    table_.DeactivateTokensOfPlayer(id);
}

void TurnCountdown::takeTurnAway() {
    table_.hud.DeactivateCurrentPlayerDice(table_.LOCALPLAYERID);
    table_.Game[table_.LOCALPLAYERID].Dice.hide();
    table_.choice.withdraw();
    table_.hud.DisableAllPlayerDiceHistory();
    table_.DiceArray.clear();
}

Routine TurnCountdown::flashTimeUp(int id) {
    PlayerUI& panel = table_.UIPlayer[id];
    for (int pass = 0; pass < table_.kind.redPasses; ++pass) {
        panel.setTimeUp(panel.Timertext.visible());
        panel.Timertext.setText("00");
        co_await seconds(0.5);
        panel.Timertext.clear();
        co_await seconds(0.5);
        panel.hideTimer();
    }
}

void TurnCountdown::DiceThrow(int index) {
    const int seat = index - 1;
    if (seat == table_.LOCALPLAYERID && table_.rootObject && table_.Game[seat].Dice.interactable())
        table_.start(OnLineDice(seat));
}

Routine TurnCountdown::OnLineDice(int index) {
    table_.hud.DeactivateCurrentPlayerDice(index);
    StopTimer();
    const int askedIn = table_.turnVersion;
    const Json answer = co_await table_.requests.roll(table_.room(), table_.DiceArray);

    messages::handleMessage([&] {
        const int value = answer["dice"].integer();
        if (askedIn == table_.turnVersion) table_.ReplaceDiceArray(answer["dices_rolled"]);
        table_.DiceValue = value;
        if (messages::isDie(value)) table_.hud.showLocalRoll(index, value);
        table_.TestingDice = false;
    });
}

} // namespace marvolt
