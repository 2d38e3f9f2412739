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
    /// A new turn begins with the room's news now heard. From here on, a start counts only if its writer knew
    /// of this turn: one written before, which a slow line brings late, belongs to an earlier turn.
    void newTurn() { turnBegan_ = rooms_.newsNumber(); }
    /// Whether the room's news now heard was written by a client that knew of the turn under way.
    bool isOfThisTurn() const { return !turnBegan_ || rooms_.writerHadSeen(*turnBegan_); }
    void IncreaseTimer() { StartTimer(); }
    /// Counts from now on this client only, until a start from the room replaces it.
    void restartHere();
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
    /// The number of the news with which the turn under way began; nothing before the first turn passes, when
    /// there is no earlier turn to be confused with.
    std::optional<int> turnBegan_;
    RoutineHandle count_;
    Subscription starts_;
    bool retired_ = false;
};

} // namespace marvolt::snakes::SnL
