/*
 * Loads three rankings with one request and shows one at a time. LoadLeaderboardData fills the
 * views, then SwitchTab marks a view as selected and copies its list to the scroller; a tap on a
 * tab repeats that step without a new request. RefreshTimer runs beside the loading and does not
 * wait for it.
 */
#include "wallet/leaderboard/LeaderboardScreen.h"

#include "lobby/TitleScreen.h"

namespace marvolt {
namespace {

// The order decides the tab: the list at position 0 goes to the first view, and so on, so it must
// match the ids of the views.
constexpr std::array rankings = {Constant::daily, Constant::weekly, Constant::monthly};
const QColor locked(255, 255, 255, 185);
const QColor unlocked(255, 255, 255, 255);

/// The three rankings, or nothing at all.
std::vector<std::vector<LeaderboardData>> rankingsOf(const Json& data) {
    std::vector<std::vector<LeaderboardData>> lists;
    lists.reserve(std::size(rankings));
    for (const char* key : rankings) lists.push_back(rankingOf(data[key]));
    return lists;
}

} // namespace

LeaderboardView::LeaderboardView(QObject* parent, const QString& name)
    : QObject(parent), id(name.section(':', 1).toInt()) {
    setObjectName(name);
}

LeaderboardScreen::LeaderboardScreen(TitleScreen& lobby) : LobbyConcern(lobby) {
    RefreshBtn.setText("Refresh");
    RefreshBtn.onClick = [this] { On_Refresh(); };
    for (LeaderboardView& view : leaderboardViews)
        view.tabButton.onClick = [this, id = view.id] { OnLeaderboardChangeButtonClick(id); };
}

void LeaderboardScreen::Show() {
    start(LoadLeaderboardData());
    canvas.show();
}

void LeaderboardScreen::Action_Close() {
    tap();
    Hide();
}

void LeaderboardScreen::On_Refresh() {
    restart(refreshing_, RefreshTimer());
    start(LoadLeaderboardData());
}

void LeaderboardScreen::OnLeaderboardChangeButtonClick(int id) {
    for (LeaderboardView& view : leaderboardViews) {
        if (view.id == id) return SwitchTab(view);
    }
}

void LeaderboardScreen::SwitchTab(LeaderboardView& leaderboardView) {
    tap();
    // There is no current view until the first list has been loaded.
    if (currentLeaderboardView) currentLeaderboardView->Hide();
    currentLeaderboardView = &leaderboardView;
    leaderboardView.Show();
    // A copy, so clearing the views for the next fetch does not empty the current list.
    currentLeaderboardData = leaderboardView.leaderboardDatas;
    LoadData();
}

void LeaderboardScreen::ClearLeaderboardData() {
    for (LeaderboardView& view : leaderboardViews) view.ClearLeaderboardData();
}

void LeaderboardScreen::closeWith(const QString& notice) {
    notify(notice);
    Hide();
}

Routine LeaderboardScreen::LoadLeaderboardData() {
    ClearLeaderboardData();
    showLoading();
    const Reply reply = co_await api_.post(Constant::leaderboard);
    hideLoading();

    if (reply.empty()) co_return closeWith(Constant::somethingWentWrong);
    if (*reply.status == 0) co_return closeWith(reply.message);
    if (*reply.status != 1) co_return lobby_.DeleteSession();
    const auto lists = tryRead(reply.data(), rankingsOf);
    if (!lists) co_return closeWith(Constant::somethingWentWrong);
    for (std::size_t tab = 0; tab < lists->size(); ++tab)
        leaderboardViews[tab].FillLeaderboardData((*lists)[tab]);
    // A refresh therefore returns to the first tab, whichever was open before.
    SwitchTab(leaderboardViews.front());
}

// The label counts down from 60 to 2, one a second, and the button comes back a minute after the tap.
Routine LeaderboardScreen::RefreshTimer() {
    RefreshBtn.setInteractable(false);
    RefreshBtn.setText("Refresh");
    RefreshBtn.setColor(locked);
    for (int i = 0; i < lockedSeconds; ++i) {
        co_await seconds(1);
        // After the first second i is 0 and the label says 60; at i = 58 it says 2. The 1 written
        // at i = 59 is replaced below without a wait.
        RefreshBtn.setText(QString("Refresh (%1)").arg(lockedSeconds - i));
    }
    RefreshBtn.setInteractable(true);
    RefreshBtn.setColor(unlocked);
    RefreshBtn.setText("Refresh");
}

} // namespace marvolt
