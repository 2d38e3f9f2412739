import QtQuick
import Marvolt.Shell
import Marvolt.Wallet

// The wallet's histories, rankings and help, which lie over the lobby.
Item {
    id: screens

    required property Wallet wallet

    anchors.fill: parent

    OnDemand { model: screens.wallet.gameRecordUI.canvas; GameHistoryPage { records: screens.wallet.gameRecordUI } }
    OnDemand { model: screens.wallet.histories.RecordUI; OlderGamesPage { histories: screens.wallet.histories } }
    OnDemand { model: screens.wallet.histories.MyTransactionUI; TransactionsPage { histories: screens.wallet.histories } }
    OnDemand { model: screens.wallet.histories.TransDetailUI; TransactionDetail { histories: screens.wallet.histories } }
    OnDemand { model: screens.wallet.histories.MyWithdrwalUI; WithdrawalsPage { histories: screens.wallet.histories } }
    OnDemand { model: screens.wallet.histories.MyRefralUI; ReferralsPage { histories: screens.wallet.histories } }
    OnDemand { model: screens.wallet.leaderboard.canvas; LeaderboardPage { board: screens.wallet.leaderboard } }
    OnDemand { model: screens.wallet.bonus.canvas; BonusPage { bonus: screens.wallet.bonus } }
    OnDemand { model: screens.wallet.faq.canvas; FaqPage { faq: screens.wallet.faq } }
    OnDemand { model: screens.wallet.tutorial.HowToPlayUI; HowToPlayPage { tutorial: screens.wallet.tutorial } }
}
