/*
 * Reads the rankings and the bonus table into rows of text, where a value that valueOf rejects
 * throws and the rows read so far are dropped.
 */
#include "wallet/leaderboard/LeaderboardData.h"

#include "shell/settings/Constant.h"
#include "wallet/history/RecordText.h"

namespace marvolt {

using record_text::valueOf;

std::vector<LeaderboardData> rankingOf(const Json& entries) {
    std::vector<LeaderboardData> ranking;
    for (const Json& entry : entries.items()) {
        // The size before the push gives the rank: 0 + 1 for the first entry. Equal game counts
        // still get different ranks.
        ranking.push_back({static_cast<int>(ranking.size()) + 1, valueOf(entry[Constant::name]),
                           valueOf(entry[Constant::username]), valueOf(entry[Constant::games])});
    }
    return ranking;
}

std::vector<BonusDistributionData> bonusRowsOf(const Json& distribution) {
    return readList(distribution, [](const Json& row) {
        return BonusDistributionData{valueOf(row[Constant::numberOfGames]), valueOf(row[Constant::bonus])};
    });
}

} // namespace marvolt
