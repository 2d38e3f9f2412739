// A list of callbacks. Handlers may subscribe, unsubscribe and even destroy the event while it is raised.
#pragma once

#include "engine/Subscription.h"

#include <memory>
#include <vector>

namespace marvolt {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription subscribe(Handler handler) {
        std::erase_if(handlers_, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Handler>(std::move(handler));
        handlers_.push_back(held);
        return Subscription([held = std::move(held)] {});
    }

    /// Calls the handlers in the order in which they subscribed.
    void raise(const Args&... args) const {
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) {
            if (const auto handler = entry.lock()) (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers_;
};

} // namespace marvolt
