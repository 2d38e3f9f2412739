// The results of a Ludo game: the win panel, or the loss panel with its rows.
#pragma once

#include "ludo/results/GameData.h"
#include "ludo/seats/PlayerUI.h"
#include "ludo/seats/SeatList.h"

namespace marvolt {

class GameDefaults;
class Preferences;

/// One row of the loss panel. It stays hidden until it is filled.
class LosserUI : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(LosserUI)
    MARVOLT_WIDGET(marvolt::Panel, Parent)
    MARVOLT_WIDGET(marvolt::Text, txtName)
    MARVOLT_WIDGET(marvolt::Text, txtWinamount)
    MARVOLT_WIDGET(marvolt::Image, ProfilePic)

public:
    LosserUI(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

    void fill(const QString& name, const Image& picture, const QString& amount = {});
};

class WinLossScreen : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(WinLossScreen)
    MARVOLT_WIDGET(marvolt::Panel, WinUI)
    MARVOLT_WIDGET(marvolt::Text, txtwinuserrank)
    MARVOLT_WIDGET(marvolt::Text, txtwinuseramount)
    /// The bare amount, shown large above the prize line.
    MARVOLT_WIDGET(marvolt::Text, txtwinprize)
    MARVOLT_WIDGET(marvolt::Text, txtwinroomcode)
    MARVOLT_WIDGET(marvolt::ParticleEffect, WinParticle)
    MARVOLT_WIDGET(marvolt::Image, WinCoin)
    MARVOLT_WIDGET(marvolt::Text, txtwintotalwin)
    MARVOLT_WIDGET(marvolt::Text, txtwintotalloss)
    MARVOLT_WIDGET(marvolt::Panel, LossUI)
    MARVOLT_WIDGET(marvolt::Text, txtlossroomcode)
    MARVOLT_WIDGETS(marvolt::LosserUI, lossers, 4)

public:
    using Ranking = std::vector<OnlinePlayClasses::GameData>;
    using Panels = SeatList<PlayerUI>;

    WinLossScreen(QObject* parent, GameDefaults& defaults, Preferences& prefs);

    /// The offline table, with the seats in finishing order.
    void ShowLocalWinnerLosser(const std::vector<int>& winners, int LOCALPLAYERID, const Panels& UIPlayer,
                               int noofplayer);
    /// The four-token table.
    void ShowLocalWinnerLosserOnline(const Ranking& gamedata, int LOCALPLAYERID, const Panels& UIPlayer,
                                     int noofplayer, const QString& room);
    void ShowTwoTokenWinnerLosserOnline(const Ranking& gamedata, int LOCALPLAYERID, const Panels& UIPlayer,
                                        int noofplayer, const QString& room);
    /// A win of rank `id`, with its medal and the stored totals.
    void ShowWinner(int id, int amount, const QString& roomid);

private:
    void reset(const QString& roomLine);
    void showWin(const QString& rankLine);
    void showPrize(const QString& rankLine, int amount);
    void fillRows(Ranking ranking, int localSeat, const Panels& panels, int players);

    GameDefaults& defaults_;
    Preferences& prefs_;
};

} // namespace marvolt
