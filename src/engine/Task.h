// Coroutines. A `Routine` is started by an `Owner`; a `Task<T>` is awaited by a routine or another task.
//
// A coroutine outlives the call that made it, so it takes its arguments by value (references only to things
// that outlive its owner) and is never a lambda with captures.
#pragma once

#include "engine/Clock.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>

namespace marvolt {

/// One started routine together with the tasks that it is waiting for.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    Fiber(Clock& clock, std::coroutine_handle<> root, const std::exception_ptr& failure)
        : clock(clock), root_(root), failure_(failure) {}
    Fiber(const Fiber&) = delete;
    ~Fiber() { stop(); }

    void resume(std::coroutine_handle<> suspended);
    /// A routine that is stopped while it runs goes on to its next wait, and ends there.
    void stop();
    bool alive() const { return root_ && !stopped_; }

    Clock& clock;

private:
    std::coroutine_handle<> root_;
    const std::exception_ptr& failure_;
    bool running_ = false;
    bool stopped_ = false;
};

namespace detail {

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {{}, caller}; }
    void unhandled_exception() { failure = std::current_exception(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T take() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void take() {}
};

} // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }

    template <class Caller>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Caller> caller) noexcept {
        if (!caller.promise().fiber->alive()) return std::noop_coroutine();
        handle_.promise().fiber = caller.promise().fiber;
        handle_.promise().caller = caller;
        return handle_;
    }

    T await_resume() {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
        return handle_.promise().take();
    }

private:
    friend class Owner;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

using Routine = Task<void>;

/// The bridge from a callback to `co_await`. The work begins when it is awaited, and is cancelled through its
/// subscription if the routine is stopped first.
template <class T = std::monostate>
class [[nodiscard]] Pending {
public:
    using Done = std::function<void(T)>;

    explicit Pending(std::function<Subscription(Clock&, Done)> begin) : begin_(std::move(begin)) {}

    bool await_ready() const noexcept { return false; }

    template <class Caller>
    bool await_suspend(std::coroutine_handle<Caller> caller) {
        Fiber* const fiber = caller.promise().fiber;
        if (!fiber->alive()) return true;
        subscription_ = begin_(fiber->clock, [this, fiber, caller](T value) {
            if (result_) return;
            result_.emplace(std::move(value));
            if (suspended_) fiber->resume(caller);
        });
        suspended_ = !result_ || !fiber->alive();
        return suspended_;
    }

    T await_resume() {
        subscription_.cancel();
        return std::move(*result_);
    }

private:
    std::function<Subscription(Clock&, Done)> begin_;
    std::optional<T> result_;
    Subscription subscription_;
    bool suspended_ = false;
};

} // namespace marvolt
