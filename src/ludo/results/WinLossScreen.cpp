/*
 * Decides whether the local player won and fills the win or the loss panel to match. The methods
 * for a finished game first call reset, which empties the prize texts and hides the rows, and then
 * find the local rank, where 0 means unranked. A win ends in showWin, online by way of showPrize,
 * which adds the amount; a loss ends with LossUI. ShowWinner is given its rank instead of looking
 * it up.
 */
#include "ludo/results/WinLossScreen.h"

#include "shell/settings/GameDefaults.h"

namespace marvolt {
namespace {

using OnlinePlayClasses::GameData;

constexpr int lastRow = 3;
constexpr auto soleWinner = "You are Winner";
constexpr auto roomLabel = "Room Code : ";

bool isOnPodium(int rank) {
    return rank >= 1 && rank <= 3;
}

bool hasOneWinner(int players) {
    return players == 2 || players == 3;
}

QString podiumLine(int rank) {
    constexpr std::array lines{"1st Winner", "2nd Winner", "3rd Winner"};
    return lines.at(rank - 1);
}

// Rank 1 of three players reads "You are Winner", rank 1 of four "1st Winner". Other ranks must be
// 2 or 3, or at() in podiumLine throws.
QString rankLine(int rank, int players) {
    return rank == 1 && hasOneWinner(players) ? soleWinner : podiumLine(rank);
}

/// A seat that has no row counts as unranked.
GameData rowOf(const WinLossScreen::Ranking& ranking, int seat) {
    const auto found = std::ranges::find(ranking, seat, &GameData::player_index);
    // Only the seat is set, so the rank stays 0 and the callers take the loss branch.
    return found == ranking.end() ? GameData{seat} : *found;
}

} // namespace

void LosserUI::fill(const QString& name, const Image& picture, const QString& amount) {
    txtName.setText(name);
    txtWinamount.setText(amount);
    ProfilePic.copyFrom(picture);
    Parent.show();
}

WinLossScreen::WinLossScreen(QObject* parent, GameDefaults& defaults, Preferences& prefs)
    : QObject(parent), defaults_(defaults), prefs_(prefs) {
    WinCoin.setSprite(art("shell/trophy"));
}

void WinLossScreen::ShowLocalWinnerLosser(const std::vector<int>& winners, int LOCALPLAYERID,
                                          const Panels& UIPlayer, int noofplayer) {
    reset({});
    const auto found = std::ranges::find(winners, LOCALPLAYERID);
    // The place in the list gives the rank: with winners 2, 0 seat 0 has offset 1 and so rank 2.
    const int rank = found == winners.end() ? 0 : static_cast<int>(found - winners.begin()) + 1;
    if (isOnPodium(rank)) return showWin(rankLine(rank, noofplayer));

    const auto fill = [&](int row, int seat) {
        lossers.at(row).fill(UIPlayer[seat].txtPlayerName.text(), UIPlayer[seat].ProfilePic);
    };
    // Four players get up to three rows of finishers, fewer players one. The last row is kept for
    // the local player.
    const int winnerRows = noofplayer == 4 ? lastRow : 1;
    for (int row = 0; row < winnerRows && row < std::ssize(winners); ++row) fill(row, winners[row]);
    fill(lastRow, LOCALPLAYERID);
    LossUI.show();
}

void WinLossScreen::ShowLocalWinnerLosserOnline(const Ranking& gamedata, int LOCALPLAYERID,
                                                const Panels& UIPlayer, int noofplayer, const QString& room) {
    reset(roomLabel + room);
    const GameData own = rowOf(gamedata, LOCALPLAYERID);
    // Rank 2 wins among four players but loses among two or three.
    const bool won = hasOneWinner(noofplayer) ? own.rank == 1 : isOnPodium(own.rank);
    if (won) return showPrize(rankLine(own.rank, noofplayer), own.amount);

    fillRows(gamedata, LOCALPLAYERID, UIPlayer, noofplayer);
    LossUI.show();
}

void WinLossScreen::ShowTwoTokenWinnerLosserOnline(const Ranking& gamedata, int LOCALPLAYERID,
                                                   const Panels& UIPlayer, int noofplayer,
                                                   const QString& room) {
    reset(roomLabel + room);
    const GameData own = rowOf(gamedata, LOCALPLAYERID);
    if (own.rank == 1) return showPrize(noofplayer == 2 ? podiumLine(1) : soleWinner, own.amount);

    // With more players the rows stay hidden, as reset left them.
    if (noofplayer == 2) fillRows(gamedata, LOCALPLAYERID, UIPlayer, noofplayer);
    LossUI.show();
}

void WinLossScreen::ShowWinner(int id, int amount, const QString& /*roomid*/) {
    // Any other rank leaves the medal and the rank line as they are, but the amounts and totals
    // are still shown.
    if (isOnPodium(id)) {
        WinCoin.setSprite(PlayerUI::WinnerSprite(id));
        showWin(podiumLine(id));
    }
    txtwinprize.setText(QString::number(amount));
    txtwinuseramount.setText(QString("you've won %1 coins").arg(amount));
    txtwintotalwin.setText(QString::number(prefs_.getInt("totalwin", 0)));
    txtwintotalloss.setText(QString::number(prefs_.getInt("totalloss", 0)));
    WinUI.show();
}

void WinLossScreen::reset(const QString& roomLine) {
    txtwinprize.clear();
    txtwinuseramount.clear();
    txtwinroomcode.setText(roomLine);
    txtlossroomcode.setText(roomLine);
    for (LosserUI& row : lossers) {
        row.txtWinamount.clear();
        row.Parent.hide();
    }
}

void WinLossScreen::showWin(const QString& rankLine) {
    txtwinuserrank.setText(rankLine);
    WinUI.show();
    WinParticle.Play();
}

void WinLossScreen::showPrize(const QString& rankLine, int amount) {
    txtwinprize.setText(QString::number(amount));
    txtwinuseramount.setText(QString("You are a winner of %1 credits").arg(amount));
    showWin(rankLine);
}

void WinLossScreen::fillRows(Ranking ranking, int localSeat, const Panels& panels, int players) {
    // A seat outside 0 to 3 has to go, because player_index picks a panel below. The list is a
    // copy, so the caller's ranking stays whole.
    std::erase_if(ranking,
                  [](const GameData& data) { return std::ranges::count(allSeats, data.player_index) == 0; });
    // Rank 0 would sort ahead of the winner, so unranked rows are numbered from `players` up:
    // among four, ranks 1, 0, 2, 0 become 1, 4, 2, 5.
    int nextRank = players;
    for (GameData& data : ranking) {
        if (data.rank == 0) data.rank = nextRank++;
    }
    std::ranges::stable_sort(ranking, {}, &GameData::rank);

    // Entry k is the panel row for place k of the sorted ranking. Three players use rows 0, 2 and
    // 3, and row 1 stays hidden.
    const std::vector<int> rows = players == 4   ? std::vector{0, 1, 2, 3}
                                  : players == 3 ? std::vector{0, 2, 3}
                                                 : std::vector{0};
    for (std::size_t k = 0; k < rows.size() && k < ranking.size(); ++k) {
        const GameData& data = ranking[k];
        lossers.at(rows[k]).fill(data.name, panels[data.player_index].ProfilePic,
                                 QString::number(data.amount));
    }
    // For three or four players the last row belongs to the ranking. Otherwise it goes to the
    // local player, with the second entry's amount, or 0 without one.
    if (rows.back() == lastRow) return;

    const int amount = ranking.size() > 1 ? ranking[1].amount : 0;
    lossers.at(lastRow).fill(defaults_.USERNAME.get(), panels[localSeat].ProfilePic, QString::number(amount));
}

} // namespace marvolt
