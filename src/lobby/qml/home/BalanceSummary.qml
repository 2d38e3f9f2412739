import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The total of the two wallets, and each by itself.
ColumnLayout {
    id: summary

    required property Balances balances

    spacing: 12

    Plate {
        implicitHeight: 116
        tone: Theme.secondary
        Layout.fillWidth: true

        Art { anchors.verticalCenter: parent.verticalCenter; x: 22; name: "shell/coin"; width: 72; height: 72 }
        Body { x: 112; y: 18; text: "Total balance"; size: 16 }
        Heading { anchors.baseline: total.baseline; x: 112; text: "₹"; size: 40; color: Theme.primary.light }
        Heading { id: total; x: 142; y: 40; width: parent.width - x - 16; model: summary.balances.txtTotalBalance; size: 40; color: Theme.primary.light }
    }
    RowLayout {
        spacing: 12

        Figure { label: "Deposits"; value: summary.balances.txtMainBalance; isMoney: true }
        Figure { label: "Winnings"; value: summary.balances.txtWinBalance; isMoney: true }
    }
}
