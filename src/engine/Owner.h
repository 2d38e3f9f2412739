// The owner of routines and subscriptions. They all end with it, so no callback reaches something that is
// gone.
#pragma once

#include "engine/Wait.h"

#include <QObject>

#include <vector>

namespace marvolt {

/// Refers to a started routine. Dropping or overwriting the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

    bool running() const;
    void stop();

private:
    std::weak_ptr<Fiber> fiber_;
};

class Owner {
public:
    explicit Owner(Clock& clock) : clock_(clock) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Clock& clock() const { return clock_; }

    /// Runs the routine at once, up to its first wait.
    RoutineHandle start(Routine routine);
    /// Stops the routine that `handle` refers to, and starts this one in its place.
    void restart(RoutineHandle& handle, Routine routine);
    RoutineHandle after(Seconds delay, std::function<void()> action);
    void stopAllRoutines();

    /// Holds the subscription for the life of the owner.
    void keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    template <class... Args>
    void listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        keep(event.subscribe(std::move(handler)));
    }

private:
    void run(Routine routine, RoutineHandle& handle);

    Clock& clock_;
    std::vector<std::shared_ptr<Fiber>> fibers_;
    std::vector<Subscription> subscriptions_;
};

/// An owner that a view can bind to: the base of controllers and services.
class Behaviour : public QObject, public Owner {
public:
    explicit Behaviour(Clock& clock, QObject* parent = nullptr) : QObject(parent), Owner(clock) {}
};

} // namespace marvolt
