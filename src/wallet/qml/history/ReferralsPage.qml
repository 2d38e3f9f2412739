import QtQuick
import Marvolt.Shell
import Marvolt.Wallet

// The friends who joined with the player's code, and what each earned the player.
Page {
    id: page

    required property MoneyHistories histories

    model: histories.MyRefralUI
    title: "Referrals"
    backName: "Action_Refral_Close"
    onBack: histories.Action_Refral_Close()

    RowList {
        id: list

        objectName: "ReferParent"
        // Each opening brings a notice with the server's word, which the notices show under the bar: the list
        // leaves it a lane.
        anchors { fill: parent; topMargin: 64 }
        model: page.histories.ReferParent
        emptyText: "Nobody has joined with your code yet. Invite a friend!"
        emptyGlyph: "group_add"
        delegate: RecordRow {
            required property var row

            width: list.rowWidth
            badge: row.txtno
            title: row.txtplayernameid
            subtitle: "Player " + row.txtmatches
            figure: Theme.rupees(row.txtamount)
            figureTone: "gain"
        }
    }
}
