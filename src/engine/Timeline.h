// Real time, or a stand-in for it that jumps. Every clock of a process hangs on one timeline.
#pragma once

#include "engine/Agenda.h"

#include <QElapsedTimer>
#include <QTimer>

namespace marvolt {

class Timeline {
public:
    virtual ~Timeline() = default;

    /// Seconds since the timeline began.
    virtual Seconds now() const = 0;
    /// Milliseconds since 1970-01-01 UTC.
    virtual qint64 unixMilliseconds() const = 0;
    /// Runs the callback at the given time, and never inside this call.
    virtual Subscription at(Seconds time, std::function<void()> callback) = 0;

    Subscription after(Seconds delay, std::function<void()> callback) {
        return at(now() + delay, std::move(callback));
    }
};

/// Follows the machine's time through the event loop, and sleeps while nothing is due.
class RealTimeline final : public Timeline {
public:
    RealTimeline();

    Seconds now() const override;
    qint64 unixMilliseconds() const override;
    Subscription at(Seconds time, std::function<void()> callback) override;

private:
    void runDue();
    void arm();

    Agenda agenda_;
    QElapsedTimer elapsed_;
    QTimer timer_;
};

/// Moves only when told to, straight from one due callback to the next.
class VirtualTimeline final : public Timeline {
public:
    /// Begins at noon local time, so that nothing depends on the hour or the zone of the machine.
    VirtualTimeline();

    Seconds now() const override { return now_; }
    qint64 unixMilliseconds() const override;
    Subscription at(Seconds time, std::function<void()> callback) override;

    void advance(Seconds duration);
    /// Advances until the condition holds; false when it still does not after `limit`.
    bool advanceUntil(const std::function<bool()>& condition, Seconds limit);
    void setUnixMilliseconds(qint64 milliseconds);

private:
    bool runNextBefore(Seconds end);

    Agenda agenda_;
    Seconds now_ = 0;
    qint64 epoch_ = 0;
};

} // namespace marvolt
