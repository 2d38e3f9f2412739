/*
 * Fetches the bonus table and passes it on in steps: from the reply into the view with id 0, by
 * SwitchTab into currentBonusDistributionData, and by LoadData into the scroller. A reply that
 * cannot be used closes the panel with a notice or ends the session.
 */
#include "wallet/leaderboard/BonusDistribution.h"

#include "lobby/TitleScreen.h"
#include "wallet/history/RecordText.h"

namespace marvolt {
namespace {

struct BonusTable {
    std::vector<BonusDistributionData> rows;
    QString note;
    QString date;
};

// One unreadable part, be it a row, the note or the date, rejects the whole table.
BonusTable bonusTableOf(const Json& data) {
    return {bonusRowsOf(data["distribution"]), record_text::valueOf(data[Constant::note]),
            record_text::valueOf(data[Constant::date])};
}

} // namespace

void BonusDistribution::Show() {
    tap();
    start(LoadGameRecords());
    canvas.show();
}

void BonusDistribution::ClearLeaderboardData() {
    for (BonusDistributionView& view : bonusDistributionViews) view.ClearBonusDistributionData();
}

void BonusDistribution::SwitchTab(BonusDistributionView& bonusDistributionView) {
    // Points into bonusDistributionViews, so that vector must not grow or shrink while the pointer
    // is in use.
    currentBonusDistributionView = &bonusDistributionView;
    currentBonusDistributionData = bonusDistributionView.bonusDistributionDatas;
    LoadData();
}

void BonusDistribution::closeWith(const QString& notice) {
    notify(notice);
    Hide();
}

Routine BonusDistribution::LoadGameRecords() {
    ClearLeaderboardData();
    showLoading();
    const Reply reply = co_await api_.post("bonus-distribution");
    hideLoading();

    // Has to come first, because the checks below dereference the status.
    if (reply.empty()) co_return closeWith(Constant::somethingWentWrong);
    if (*reply.status == 0) co_return closeWith(reply.message);
    if (*reply.status != 1) co_return lobby_.DeleteSession();
    const auto table = tryRead(reply.data(), bonusTableOf);
    if (!table) co_return closeWith(Constant::somethingWentWrong);
    for (BonusDistributionView& view : bonusDistributionViews) {
        if (view.id == 0) view.FillBonusData(table->rows);
    }
    txtMsg.setText(table->note);
    txtDateMsg.setText(table->date);
    SwitchTab(bonusDistributionViews.front());
}

} // namespace marvolt
