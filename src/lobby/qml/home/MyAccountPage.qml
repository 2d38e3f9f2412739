import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// The balances. Its children follow them, in a column.
Page {
    id: page

    required property Balances balances
    default property alias entries: column.content

    model: balances.MyAccountUI
    title: "Wallet"
    backName: "Action_MyAccount_Close"
    onBack: balances.Action_MyAccount_Close()

    Scroller {
        id: column

        anchors.fill: parent

        BalanceSummary { balances: page.balances }
    }
}
