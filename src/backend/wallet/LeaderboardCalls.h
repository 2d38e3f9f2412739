// The rankings of the day, the week and the month, drawn from the settled stakes, and the bonus scheme that
// the server publishes beside them.
#pragma once

#include "backend/core/Core.h"

namespace marvolt::backend {

class LeaderboardCalls {
public:
    /// The most players that one ranking lists.
    static constexpr int places = 50;

    struct BonusStep {
        int games = 0;
        Money bonus = 0;
    };
    static constexpr std::array<BonusStep, 5> bonusScheme{
        {{10, 5}, {25, 15}, {50, 40}, {100, 100}, {200, 250}}};

    explicit LeaderboardCalls(Core& core);

private:
    Json rankings();
    /// Players by the games that they won since the instant, then by the games that they played.
    Json rankingSince(const QDateTime& start);
    Json bonusTable() const;

    Core& core_;
};

} // namespace marvolt::backend
