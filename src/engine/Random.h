// The source of every random draw of a game. The same seed gives the same draws on every machine.
#pragma once

#include <QRandomGenerator>

namespace marvolt {

class Random {
public:
    explicit Random(quint32 seed) : generator_(seed) {}
    static quint32 freshSeed() { return QRandomGenerator::system()->generate(); }

    /// From `start` up to, but not including, `end`; `start` when the range is empty.
    int range(int start, int end) { return end > start ? generator_.bounded(start, end) : start; }
    double between(double low, double high) { return low + generator_.generateDouble() * (high - low); }
    bool chance(double probability) { return generator_.generateDouble() < probability; }
    /// A seed for a further source, so that one seed can feed several.
    quint32 seed() { return generator_.generate(); }

    template <class List>
    const auto& pick(const List& list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }

private:
    QRandomGenerator generator_;
};

} // namespace marvolt
