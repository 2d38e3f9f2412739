// Callbacks ordered by the time at which they are due; those due together keep the order they were added in.
#pragma once

#include "engine/Subscription.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace marvolt {

using Seconds = double;

class Agenda {
public:
    /// Times are kept in whole microseconds, so that ten waits of 0.1 s end exactly with one of 1 s.
    static Seconds rounded(Seconds time);

    Subscription add(Seconds due, std::function<void()> callback);
    std::optional<Seconds> earliest() const;

    /// Removes the earliest callback and hands it over. The agenda must not be empty.
    std::function<void()> takeEarliest();

private:
    using Key = std::pair<Seconds, std::uint64_t>;
    using Entries = std::map<Key, std::function<void()>>;

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
    std::uint64_t added_ = 0;
};

} // namespace marvolt
