import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Shell
import Marvolt.Wallet

// One transaction: its kind and state, and how it moved each wallet.
Dialog {
    id: dialog

    required property MoneyHistories histories

    model: histories.TransDetailUI
    glyph: "receipt_long"
    title: "Transaction"
    closeName: "Action_TransDetail_Close"
    onClosed: histories.Action_TransDetail_Close()

    component Line: RowLayout {
        required property string label
        required property ToneTextModel value
        property bool amount: true

        Layout.fillWidth: true

        Body { text: parent.label; color: Theme.muted; Layout.fillWidth: true }
        Tinted { objectName: parent.value.objectName; text: parent.amount ? Theme.rupees(parent.value.text) : parent.value.text; tone: parent.value.tone }
    }

    Line { label: "Type"; value: dialog.histories.txttransType; amount: false }
    Line { label: "Status"; value: dialog.histories.txttransStatus; amount: false }
    Line { label: "Amount"; value: dialog.histories.txttrnasamount }
    Line { label: "Deposit wallet"; value: dialog.histories.txttransmainamount }
    Line { label: "Winnings wallet"; value: dialog.histories.txttranswinamount }
    PushButton { objectName: "Action_TransDetail_Close"; text: "OK"; onClicked: dialog.histories.Action_TransDetail_Close(); Layout.topMargin: 8 }
}
