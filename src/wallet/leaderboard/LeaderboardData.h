// The rows of the leaderboard and of the bonus table, as their cells show them.
#pragma once

#include "wire/Json.h"

#include <QObject>

namespace marvolt {

struct LeaderboardData {
    Q_GADGET
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString games MEMBER games)

public:
    int rank = 0;
    QString name;
    QString username;
    QString games;

    bool operator==(const LeaderboardData&) const = default;
};

struct BonusDistributionData {
    Q_GADGET
    Q_PROPERTY(QString NumOfGames MEMBER NumOfGames)
    Q_PROPERTY(QString Bonus MEMBER Bonus)

public:
    QString NumOfGames;
    QString Bonus;

    bool operator==(const BonusDistributionData&) const = default;
};

/// One ranking, numbered from 1 in the order sent; throws `JsonError` when an entry cannot be read.
std::vector<LeaderboardData> rankingOf(const Json& entries);
/// The rows of the bonus table, in the order sent.
std::vector<BonusDistributionData> bonusRowsOf(const Json& distribution);

} // namespace marvolt
