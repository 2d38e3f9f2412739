import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell
import Marvolt.Wallet

// The wallet page's ways to the histories, the bonus table and help.
ColumnLayout {
    id: menu

    required property Wallet wallet

    spacing: 10
    Layout.fillWidth: true

    Heading { text: "History"; size: Theme.nameSize; color: Theme.muted; Layout.topMargin: 8 }
    MenuRow { objectName: "Action_Records_Open"; text: "Games"; note: "Ludo and Snakes & Ladders"; glyph: "sports_esports"; onClicked: menu.wallet.gameRecordUI.Action_Records_Open() }
    MenuRow { objectName: "Action_MyTrans_Open"; text: "Transactions"; note: "Every rupee in and out"; glyph: "receipt_long"; tone: Theme.blue; onClicked: menu.wallet.histories.Action_MyTrans_Open() }
    MenuRow { objectName: "Action_Withdrwal_Rec_Open"; text: "Withdrawals"; note: "Your payout requests"; glyph: "account_balance"; tone: Theme.green; onClicked: menu.wallet.histories.Action_Withdrwal_Rec_Open() }
    MenuRow { objectName: "Action_Refral_Open"; text: "Referrals"; note: "Friends who joined with your code"; glyph: "group_add"; tone: Theme.pink; onClicked: menu.wallet.histories.Action_Refral_Open() }
    Heading { text: "More"; size: Theme.nameSize; color: Theme.muted; Layout.topMargin: 8 }
    MenuRow { objectName: "BonusDistribution.Show"; text: "Bonus table"; note: "What your games earn you"; glyph: "redeem"; tone: Theme.orange; onClicked: menu.wallet.bonus.Show() }
    MenuRow { objectName: "FaqScreen.Show"; text: "Questions and answers"; note: "English and हिन्दी"; glyph: "help"; tone: Theme.teal; onClicked: menu.wallet.faq.Show() }
    MenuRow { objectName: "Action_HowToPlay_Open"; text: "How to play"; note: "A short video"; glyph: "play_circle"; tone: Theme.red; onClicked: menu.wallet.tutorial.Action_HowToPlay_Open() }
}
