// The turn clock. A turn's start is written into the room, on the room's own clock, so both players count
// down from the same instant.
#pragma once

#include "snakes/SnakesBehaviour.h"

namespace marvolt::snakes::SnL {

class TurnTimer : public SnakesBehaviour {
    Q_OBJECT
    MARVOLT_MODEL(SnakesTurnClock)
    /// The whole seconds left.
    MARVOLT_WIDGET(marvolt::Text, timerText)

public:
    static constexpr Seconds Countdown = 30;
    static constexpr auto key = RoomKey::turnStart;

    explicit TurnTimer(App& app);

    /// Starts a fresh count on both clients.
    void StartTimer() { rooms_.setRoomProperties({{key, rooms_.serverTime()}}); }
    void IncreaseTimer() { StartTimer(); }
    /// On this client only.
    void StopTimer();
    /// Stops it, and lets nothing start it again.
    void retire();

    Seconds TimeRemaining() const;
    bool isTimerRunning() const { return count_.running(); }

    Event<> EventOnTurnTimerEnd;
    /// Every frame of a count, with the seconds left.
    Event<Seconds> EventOnTimeChanged;

private:
    Routine count();

    qint32 startTime = 0;
    RoutineHandle count_;
    Subscription starts_;
};

} // namespace marvolt::snakes::SnL
