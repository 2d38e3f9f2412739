// What a simulated game is: a function of a seed that plays it to its end, or says what went wrong.
#pragma once

#include "engine/Agenda.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace marvolt::sim {

struct Trial {
    quint32 seed = 0;
    bool faults = false;
    /// The longest one-way delay of a faulty line; nothing for each mode's own.
    std::optional<Seconds> lag;
    /// The game server sends only what the table protocol promises.
    bool strict = false;

    Seconds lagOr(Seconds usual) const { return lag.value_or(usual); }
};

struct Failure : std::runtime_error {
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

inline void require(bool condition, const char* reason) {
    if (!condition) throw Failure(reason);
}

/// Gives the virtual time that the game took, or raises `Failure`.
using Simulation = Seconds (*)(const Trial&);

} // namespace marvolt::sim
