// The player's money as the lobby shows it, and the switches by which the server hides the ways to move it.
#pragma once

#include "lobby/core/AppConfiguration.h"
#include "lobby/core/LobbyConcern.h"

namespace marvolt {

/// The two buttons that a store build may have to do without.
class PlaystoreBuild : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(PlaystoreBuild)
    MARVOLT_WIDGET(marvolt::Button, addMoneyButton)
    MARVOLT_WIDGET(marvolt::Button, withdrawalButton)

public:
    PlaystoreBuild(Event<bool>& addMoneyAvailable, Event<bool>& withdrawalAvailable);

    void IsAddMoney(bool isAvalable) { addMoneyButton.setVisible(isAvalable); }
    void IsWithdrawal(bool isAvalable) { withdrawalButton.setVisible(isAvalable); }

private:
    Subscription addMoney_;
    Subscription withdrawal_;
};

class Balances : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(Balances)
    // Every place that shows a balance binds to the same text.
    MARVOLT_WIDGET(marvolt::Text, txtMainBalance)
    MARVOLT_WIDGET(marvolt::Text, txtWinBalance)
    MARVOLT_WIDGET(marvolt::Text, txtTotalBalance)
    MARVOLT_WIDGET(marvolt::Panel, WalletAddUI)
    MARVOLT_WIDGET(marvolt::Panel, MyAccountUI)
    MARVOLT_WIDGET(marvolt::Button, UPI_withDrawalButton)
    MARVOLT_WIDGET(marvolt::Button, Bank_withDrawalButton)
    MARVOLT_WIDGET(marvolt::Button, walletButton)
    MARVOLT_WIDGET(marvolt::Button, BankingButton)
    MARVOLT_WIDGET(marvolt::Button, UPIButton)
    MARVOLT_EXPOSE(marvolt::PlaystoreBuild, storeBuild)

public:
    using LobbyConcern::LobbyConcern;

    /// Both wallets together.
    float total() const;
    void SetUserWinBalance();
    void SetUserMainBalance();
    void setUserComboBalance();

    Q_INVOKABLE void Action_AddWallete_Open() { open(WalletAddUI); }
    Q_INVOKABLE void Action_AddWallete_Close() { close(WalletAddUI); }
    Q_INVOKABLE void Action_MyAccount_Open() { open(MyAccountUI); }
    Q_INVOKABLE void Action_MyAccount_Close() { close(MyAccountUI); }

    void applySwitches(const AppConfiguration& configuration);
    /// A store build of this version or a later one has neither deposits nor withdrawals.
    void PaymenntGetwaydata(float versionCode, bool isplaystoreBuild);

    Event<bool> isAddmoneyButtonAvailable;
    Event<bool> isWithdrawalButtonAvailable;
    PlaystoreBuild storeBuild{isAddmoneyButtonAvailable, isWithdrawalButtonAvailable};
};

} // namespace marvolt
