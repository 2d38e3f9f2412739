import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Wallet

// The finished games, a tab for each game.
Page {
    id: page

    required property GameRecordUI records

    model: records.canvas
    title: "Game history"
    backName: "OnCloseButtonClick"
    onBack: records.OnCloseButtonClick()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: 12
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap

            WalletTab {
                objectName: "OnLudoButtonClick"
                model: page.records.LudoRecordButton
                text: "Ludo"
                selected: !model.interactable
                Layout.fillWidth: true
            }
            WalletTab {
                objectName: "OnSnlButtonClick"
                model: page.records.SnlRecordButton
                text: "Snakes & Ladders"
                selected: !model.interactable
                Layout.fillWidth: true
            }
        }
        GameRecordList { rows: page.records.gameRecordes; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
