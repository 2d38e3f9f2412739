// The game time of one app: it follows a timeline at a scale, and deals out frames only on request.
#pragma once

#include "engine/Timeline.h"

namespace marvolt {

class Clock {
public:
    explicit Clock(Timeline& timeline, Seconds frameLength = 1.0 / 60);
    Clock(const Clock&) = delete;

    /// Game seconds since the app started.
    Seconds now() const;
    /// Seconds since the app started, whatever the time scale was.
    Seconds realNow() const { return timeline_.now() - started_; }
    qint64 unixMilliseconds() const { return timeline_.unixMilliseconds(); }
    Timeline& timeline() const { return timeline_; }

    double timeScale() const { return scale_; }
    /// 1 is real time and 0 stops game time. Frames and real-time waits go on regardless.
    void setTimeScale(double scale);

    Subscription after(Seconds delay, std::function<void()> callback);
    Subscription nextFrame(std::function<void()> callback);
    Seconds frameLength() const { return frameLength_; }

private:
    void arm();
    void runEarliest();

    Timeline& timeline_;
    const Seconds frameLength_;
    const Seconds started_;
    Agenda agenda_;
    Subscription alarm_;
    std::optional<Seconds> alarmDue_;
    double scale_ = 1;
    Seconds gameTimeAtChange_ = 0;
    Seconds timelineAtChange_;
};

} // namespace marvolt
