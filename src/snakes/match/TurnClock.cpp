/*
 * Counts a turn down from a start instant read from the room. Each accepted start replaces the
 * running count, which works out the time left anew every frame and raises `EventOnTurnTimerEnd`
 * at zero.
 */
#include "snakes/match/TurnClock.h"

#include "snakes/match/PlayerType.h"

#include <cmath>

namespace marvolt::snakes::SnL {

TurnTimer::TurnTimer(App& app) : SnakesBehaviour(app) {
    starts_ = rooms_.roomPropertiesChanged.subscribe([this](const Json& change) {
        const auto time = integerWithin(change[key], INT_MIN, INT_MAX);
        if (!time || !isOfThisTurn()) return;
        startTime = *time;
        restart(count_, count());
    });
}

void TurnTimer::restartHere() {
    // Needed besides the cancelled subscription, because `dispatch` calls this directly.
    if (retired_) return;
    startTime = rooms_.serverTime();
    restart(count_, count());
}

void TurnTimer::StopTimer() {
    app_.sound.TimerSoundoff();
    count_.stop();
    timerText.clear();
}

void TurnTimer::retire() {
    retired_ = true;
    starts_.cancel();
    StopTimer();
}

Seconds TurnTimer::TimeRemaining() const {
    // In 32 bits, so that the difference holds when the room's clock wraps.
    const auto elapsed = static_cast<qint32>(static_cast<qint64>(rooms_.serverTime()) - startTime);
    // 12,500 ms after the start this gives 17.5, shown as 18. A start slightly ahead of the clock
    // gives more than 30, which `count` clamps for the text only.
    return Countdown - elapsed / 1000.0;
}

Routine TurnTimer::count() {
    Seconds left = 0;
    do {
        co_await nextFrame();
        left = TimeRemaining();
        timerText.setText(QString::number(std::ceil(std::clamp(left, 0.0, Countdown))));
        EventOnTimeChanged.raise(left);
    } while (left > 0);
    count_.stop();
    EventOnTurnTimerEnd.raise();
}

} // namespace marvolt::snakes::SnL
