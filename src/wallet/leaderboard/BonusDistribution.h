// The bonus table: what the server pays for a number of games, with its note and date, fetched whenever the
// panel opens.
#pragma once

#include "engine/Rows.h"
#include "lobby/core/LobbyConcern.h"
#include "wallet/leaderboard/LeaderboardData.h"

namespace marvolt {

struct BonusDistributionView {
    int id = 0;
    std::vector<BonusDistributionData> bonusDistributionDatas;

    void FillBonusData(std::vector<BonusDistributionData> datas) {
        bonusDistributionDatas = std::move(datas);
    }
    void ClearBonusDistributionData() { bonusDistributionDatas.clear(); }
};

class BonusDistribution : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(BonusDistribution)
    MARVOLT_WIDGET(marvolt::Panel, canvas)
    MARVOLT_WIDGET(marvolt::Rows, myScroller)
    MARVOLT_WIDGET(marvolt::Text, txtMsg)
    MARVOLT_WIDGET(marvolt::Text, txtDateMsg)

public:
    using LobbyConcern::LobbyConcern;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Action_Close() { close(canvas); }
    Q_INVOKABLE void Action_Records_Close() { close(canvas); }

    void Hide() { canvas.hide(); }
    void ClearLeaderboardData();
    void SwitchTab(BonusDistributionView& bonusDistributionView);
    void LoadData() { myScroller.assign(currentBonusDistributionData); }

    /// The one view of the panel.
    std::vector<BonusDistributionView> bonusDistributionViews{{0, {}}};
    BonusDistributionView* currentBonusDistributionView = nullptr;
    std::vector<BonusDistributionData> currentBonusDistributionData;

private:
    Routine LoadGameRecords();
    void closeWith(const QString& notice);
};

} // namespace marvolt
