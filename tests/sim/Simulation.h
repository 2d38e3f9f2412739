// What a simulated game is: a function of a seed that plays it to its end, or says what went wrong.
#pragma once

#include "engine/Agenda.h"

#include <QString>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace marvolt::sim {

/// A readable account of one game, line by line in virtual time, for whoever must follow a failure: what
/// went over each line as it was sent, and what the judges saw.
class Trace {
public:
    explicit Trace(std::FILE* out) : out_(out) {}

    void line(Seconds at, const QString& who, const QString& what) const {
        // A frame may hold a whole board; its beginning tells what it is.
        constexpr qsizetype longest = 400;
        const QString shown = what.size() > longest ? what.first(longest) + " …" : what;
        std::fprintf(out_, "%10.3f s  %-8s %s\n", at, qPrintable(who), qPrintable(shown));
    }

private:
    std::FILE* out_;
};

struct Trial {
    quint32 seed = 0;
    bool faults = false;
    /// The longest one-way delay of a faulty line; nothing for each mode's own.
    std::optional<Seconds> lag;
    /// The game server sends only what the table protocol promises.
    bool strict = false;
    /// The line from the game server does all that the table protocol allows it to.
    bool unkind = false;
    /// Where the game is told of as it goes, if anywhere.
    const Trace* trace = nullptr;

    Seconds lagOr(Seconds usual) const { return lag.value_or(usual); }
    void note(Seconds at, const QString& who, const QString& what) const {
        if (trace) trace->line(at, who, what);
    }
};

/// What a game came to: the virtual time that it took and, where some of it could not be judged, why.
struct Verdict {
    Seconds length = 0;
    /// Nothing when the game was judged whole: its turns, its end, its prizes and the wallets.
    QString endedEarly = {};
};

struct Failure : std::runtime_error {
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

inline void require(bool condition, const char* reason) {
    if (!condition) throw Failure(reason);
}

/// Plays the game of the trial's seed, or raises `Failure`.
using Simulation = Verdict (*)(const Trial&);

} // namespace marvolt::sim
