// Starts a game at a public table, classic or quick. The entry fees and the playing hours are kept here too.
#pragma once

#include "lobby/launcher/Launcher.h"

#include <QTime>

namespace marvolt {

/// Online tables are closed from three to six in the morning, and for the second around midnight.
bool isWithinPlayingHours(QTime time);

class PublicTables : public Launcher {
    Q_OBJECT
    MARVOLT_MODEL(PublicTables)
    MARVOLT_WIDGET(marvolt::Panel, PlayWithMoneyUI)
    MARVOLT_WIDGET(marvolt::Dropdown, dropdownMoneyPlayer)
    MARVOLT_WIDGET(marvolt::Dropdown, dropdownMoneyAmount)
    MARVOLT_WIDGETS(marvolt::Toggle, MoneyColorToggles, 4)
    MARVOLT_WIDGET(marvolt::Panel, QuickMatchUI)
    MARVOLT_WIDGET(marvolt::Dropdown, dropdownQuickPlayer)
    MARVOLT_WIDGET(marvolt::Dropdown, dropdownQuickAmount)
    MARVOLT_WIDGETS(marvolt::Toggle, QuickColorToggles, 4)
    MARVOLT_WIDGET(marvolt::Panel, TimingUI)

public:
    explicit PublicTables(TitleScreen& lobby);

    void AddValuesInDropDown();
    /// Fills the public and the private fee list, which always hold the same entries.
    void offerFees(bool forFourPlayers);
    /// True when a table may be opened now; otherwise the player is told why not.
    bool admitsByPlayingHours();

    Q_INVOKABLE void Action_A_Change_Public_PlayerBatAmount() { offerFees(dropdownMoneyPlayer.value() != 0); }
    Q_INVOKABLE void Action_Open_Random_Money(const QString& MatchType);
    Q_INVOKABLE void Action_Close_Random_Money() { close(PlayWithMoneyUI); }
    Q_INVOKABLE void Action_Close_Quick_Money() { close(QuickMatchUI); }
    Q_INVOKABLE void Action_Join_Random_Money();
    Q_INVOKABLE void Action_Quick_Random_Money();
    Q_INVOKABLE void Action_Timing_Close() { close(TimingUI); }

    void OnJoinPublicRoomButtonClick();
    void OnJoinQuickRoomButtonClick();

private:
    /// Hands the choices over; false when the player cannot pay the fee.
    bool prepare(int tokens, const ColorToggles& colors, const Dropdown& players, const Dropdown& fee);
};

} // namespace marvolt
