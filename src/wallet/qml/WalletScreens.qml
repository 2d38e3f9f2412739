import QtQuick
import Marvolt.Lobby
import Marvolt.Shell
import Marvolt.Wallet

// The wallet's own pages and sheets, which lie over the lobby.
Item {
    id: screens

    required property Wallet wallet

    anchors.fill: parent

    OnDemand { model: screens.wallet.addMoney.AddMoneyCanvas; AmountSheet { deposits: screens.wallet.addMoney } }
    OnDemand { model: screens.wallet.withdrawals.WithdrwalUI; WithdrawalPage { withdrawals: screens.wallet.withdrawals; balances: screens.wallet.lobby.balances } }
    WithdrawalForms { withdrawals: screens.wallet.withdrawals; balances: screens.wallet.lobby.balances }
    OnDemand { model: screens.wallet.namePrompt.updateNameUI; NamePrompt { prompt: screens.wallet.namePrompt } }
    OnDemand { model: screens.wallet.pages.webView; PaymentPage { pages: screens.wallet.pages } }
    HistoryScreens { wallet: screens.wallet }
}
