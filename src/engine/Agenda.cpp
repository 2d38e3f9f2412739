#include "engine/Agenda.h"

#include <cmath>

namespace marvolt {

Seconds Agenda::rounded(Seconds time) {
    return std::round(time * 1e6) / 1e6;
}

Subscription Agenda::add(Seconds due, std::function<void()> callback) {
    const Key key{rounded(due), added_++};
    entries_->emplace(key, std::move(callback));
    return Subscription([key, weak = std::weak_ptr(entries_)] {
        // The node is taken out before it dies, since its callback may hold further subscriptions.
        if (const auto entries = weak.lock()) const auto node = entries->extract(key);
    });
}

std::optional<Seconds> Agenda::earliest() const {
    if (entries_->empty()) return std::nullopt;
    return entries_->begin()->first.first;
}

std::function<void()> Agenda::takeEarliest() {
    return std::move(entries_->extract(entries_->begin()).mapped());
}

} // namespace marvolt
