import QtQuick
import Marvolt.Shell
import Marvolt.Wallet

// The player's withdrawal requests, the newest first.
Page {
    id: page

    required property MoneyHistories histories

    model: histories.MyWithdrwalUI
    title: "Withdrawals"
    backName: "Action_Withdrwal_Rec_Close"
    onBack: histories.Action_Withdrwal_Rec_Close()

    RowList {
        id: list

        anchors.fill: parent
        model: page.histories.WithdrwalParent
        emptyText: "No withdrawals yet."
        emptyGlyph: "account_balance"
        delegate: RecordRow {
            required property var row

            width: list.rowWidth
            badge: row.txtno
            title: row.txtmode
            subtitle: row.txtdatetime
            figure: Theme.rupees(row.txtamount)
            note: row.txtstatus
            noteTone: row.statusTone
        }
    }
}
