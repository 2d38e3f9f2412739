/*
 * Runs one countdown at a time against an absolute end time, and sends the local player's roll.
 * The start methods and `holdDeadline` go through `run`, which stores the seat and the end before
 * it restarts `Timer`; that routine then counts down, plays the local cues, takes the turn away
 * and flashes the panel. `held_` outlives a restart only where `StartMoveTimer` carries it over.
 */
#include "ludo_online/turn/TurnCountdown.h"

#include "ludo_online/OnlineTable.h"
#include "ludo_online/protocol/TableMessages.h"
#include "shell/App.h"

#include <cmath>

namespace marvolt {
namespace {

// Counted from the start of the countdown, so one that is taken up late after a rejoin may have neither.
constexpr int hurryRound = 20;
constexpr int tickingRound = 24;

} // namespace

void TurnCountdown::StartTimer(int id, int duration) {
    table_.app.sound.TimerSoundoff();
    StopTimer();
    duration_ = duration;
    // The text reads the duration twice, at the start and a second later, so "00" comes a second after zero.
    run(id, table_.clock().now() + duration + 1);
}

void TurnCountdown::StartMoveTimer(int id) {
    // Copied before `StartTimer`, which clears `held_` by way of `StopTimer`.
    const std::optional<Seconds> held = id == table_.LOCALPLAYERID ? held_ : std::nullopt;
    StartTimer(id);
    if (held) holdDeadline(*held, true);
}

void TurnCountdown::StopTimer() {
    running_.stop();
    held_.reset();
    for (PlayerUI& panel : table_.UIPlayer) panel.setTimeUp(false);
}

void TurnCountdown::holdDeadline(Seconds endsAt, bool stillInTurn) {
    const int local = table_.LOCALPLAYERID;
    if (endsAt <= table_.clock().now()) return;
    // A running countdown is replaced only if it is the local seat's and ends later: one ending at
    // 131 gives way to 115, but not to 140. With none running, `stillInTurn` decides.
    if (running_.running() ? seat_ != local || endsAt_ <= endsAt : !stillInTurn) return;
    table_.app.sound.TimerSoundoff();
    run(local, endsAt);
    held_ = endsAt;
}

void TurnCountdown::run(int id, Seconds endsAt) {
    seat_ = id;
    endsAt_ = endsAt;
    table_.restart(running_, Timer(id));
}

Routine TurnCountdown::Timer(int id) {
    PlayerUI& panel = table_.UIPlayer[id];
    const Clock& clock = table_.clock();
    table_.turnTimer.StartAnimation(panel.profileboard);

    // The text reads `left` from `endsAt_ - left` on.
    int left = std::min(duration_, static_cast<int>(std::ceil(endsAt_ - clock.now())) - 1);
    const auto twoDigits = [](int number) { return QString::number(number).rightJustified(2, '0'); };
    panel.Timertext.setText(left == duration_ ? QString::number(left) : twoDigits(left + 1));

    for (; left >= 0; --left) {
        // Measuring each wait from the fixed end keeps small delays from adding up.
        co_await seconds(endsAt_ - left - clock.now());
        panel.Timertext.setText(twoDigits(left));
        if (!table_.isLocalTurn()) continue;
        // In a turn of 30 the first cue falls at "10" and the ticking at "06".
        if (duration_ - left == hurryRound) table_.app.sound.PlayBeQuick();
        if (duration_ - left == tickingRound) table_.app.sound.TimerSoundOn();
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
    // The index counts from 1, so index 1 is seat 0.
    const int seat = index - 1;
    if (seat == table_.LOCALPLAYERID && table_.rootObject && table_.Game[seat].Dice.interactable())
        table_.start(OnLineDice(seat));
}

Routine TurnCountdown::OnLineDice(int index) {
    // Done before the request is sent, so that a second tap fails the test in `DiceThrow`.
    table_.hud.DeactivateCurrentPlayerDice(index);
    StopTimer();
    const int askedIn = table_.turnVersion;
    const Json answer = co_await table_.requests.roll(table_.room(), table_.DiceArray);

    messages::handleMessage([&] {
        const int value = answer["dice"].integer();
        // If the turn moved on during the wait, the table may already hold a newer list, which
        // this answer must not overwrite.
        if (askedIn == table_.turnVersion) table_.ReplaceDiceArray(answer["dices_rolled"]);
        table_.DiceValue = value;
        if (messages::isDie(value)) table_.hud.showLocalRoll(index, value);
        table_.TestingDice = false;
    });
}

} // namespace marvolt
