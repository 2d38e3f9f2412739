import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Wallet

// The two ways to move money, on the wallet page. A store build may have to do without either.
ColumnLayout {
    id: actions

    required property Wallet wallet

    spacing: 12
    Layout.fillWidth: true
    Layout.topMargin: 8

    PushButton {
        objectName: "Action_AddWallete_Open"
        model: actions.wallet.lobby.balances.storeBuild.addMoneyButton
        text: "Add money"
        glyph: "add"
        onClicked: actions.wallet.lobby.balances.Action_AddWallete_Open()
    }
    PushButton {
        objectName: "Action_Open_Withdrwal"
        model: actions.wallet.lobby.balances.storeBuild.withdrawalButton
        tone: Theme.secondary
        text: "Withdraw winnings"
        glyph: "south"
        onClicked: actions.wallet.withdrawals.Action_Open_Withdrwal()
    }
}
