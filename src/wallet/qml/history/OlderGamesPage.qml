import QtQuick
import Marvolt.Shell
import Marvolt.Wallet

// The lobby's older list of Ludo games, the newest first.
Page {
    id: page

    required property MoneyHistories histories

    model: histories.RecordUI
    title: "My games"
    backName: "Action_Records_Close"
    onBack: histories.Action_Records_Close()

    GameRecordList { anchors.fill: parent; rows: page.histories.RecordParent }
}
