// The leaderboard: the rankings of the day, the week and the month, fetched together, a tab each, with a
// refresh button that locks itself for a minute.
#pragma once

#include "engine/Rows.h"
#include "lobby/core/LobbyConcern.h"
#include "wallet/leaderboard/LeaderboardData.h"

namespace marvolt {

/// One tab and its ranking.
class LeaderboardView : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(LeaderboardView)
    MARVOLT_PROPERTY(bool, selected, setSelected, false)
    MARVOLT_WIDGET(marvolt::Button, tabButton)

public:
    LeaderboardView(QObject* parent, const QString& name);

    void Show() { setSelected(true); }
    void Hide() { setSelected(false); }
    void FillLeaderboardData(std::vector<LeaderboardData> datas) { leaderboardDatas = std::move(datas); }
    void ClearLeaderboardData() { leaderboardDatas.clear(); }

    /// 0 daily, 1 weekly, 2 monthly.
    const int id;
    std::vector<LeaderboardData> leaderboardDatas;
};

class LeaderboardScreen : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(LeaderboardScreen)
    MARVOLT_WIDGET(marvolt::Panel, canvas)
    MARVOLT_WIDGETS(marvolt::LeaderboardView, leaderboardViews, 3)
    MARVOLT_WIDGET(marvolt::Rows, myScroller)
    MARVOLT_WIDGET(marvolt::Button, RefreshBtn)

public:
    static constexpr int lockedSeconds = 60;

    explicit LeaderboardScreen(TitleScreen& lobby);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Action_Close();
    Q_INVOKABLE void On_Refresh();
    Q_INVOKABLE void OnLeaderboardChangeButtonClick(int id);

    void Hide() { canvas.hide(); }
    void SwitchTab(LeaderboardView& leaderboardView);
    void LoadData() { myScroller.assign(currentLeaderboardData); }
    void ClearLeaderboardData();

    LeaderboardView* currentLeaderboardView = nullptr;
    std::vector<LeaderboardData> currentLeaderboardData;

private:
    Routine LoadLeaderboardData();
    Routine RefreshTimer();
    /// The notice, and the panel goes.
    void closeWith(const QString& notice);

    RoutineHandle refreshing_;
};

} // namespace marvolt
