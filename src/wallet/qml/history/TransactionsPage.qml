import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Wallet

// Every movement of the player's money, the newest first. A row opens its detail.
Page {
    id: page

    required property MoneyHistories histories

    model: histories.MyTransactionUI
    title: "Transactions"
    backName: "Action_MyTrans_Close"
    onBack: histories.Action_MyTrans_Close()

    RowList {
        id: list

        anchors.fill: parent
        model: page.histories.TransParent
        emptyText: "No transactions yet."
        emptyGlyph: "receipt_long"
        delegate: Tappable {
            id: entry

            required property var row

            objectName: "Action_TransDetail_Open:" + row.index
            width: list.rowWidth
            implicitHeight: 84
            // What the row shows, and the type that only its detail draws.
            text: `Transaction ${row.txtNo}: ${row.typeText}, ${Theme.rupees(row.txtCreditDebit)}, ${row.txtStatus}`
            onClicked: page.histories.Action_TransDetail_Open(row.index)

            RecordRow {
                anchors.fill: parent
                opacity: entry.down ? 0.8 : 1
                badge: entry.row.txtNo
                title: entry.row.txtStatus
                titleTone: entry.row.statusTone
                subtitle: entry.row.txtDatetime
                figure: Theme.rupees(entry.row.txtCreditDebit)
                figureTone: entry.row.creditDebitTone
                note: "Details ›"
            }
        }
    }
}
