import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Wallet

// The best players of the day, the week and the month.
Page {
    id: page

    required property LeaderboardScreen board
    readonly property var tabNames: ["Today", "This week", "This month"]
    readonly property var medals: [Theme.yellow, Theme.panel, Theme.orange]

    model: board.canvas
    title: "Leaderboard"
    backName: "Action_Close"
    onBack: board.Action_Close()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: 10
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap

            Repeater {
                model: page.board.leaderboardViews

                WalletTab {
                    required property var modelData
                    required property int index

                    objectName: "OnLeaderboardChangeButtonClick:" + index
                    model: modelData.tabButton
                    text: page.tabNames[index]
                    selected: modelData.selected
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
        RowLayout {
            Layout.leftMargin: Theme.gap + 16
            Layout.rightMargin: Theme.gap + 20

            Caption { text: "Rank"; Layout.preferredWidth: 64 }
            Caption { text: "Player"; Layout.fillWidth: true }
            Caption { text: "Games won" }
        }
        RowList {
            id: list

            model: page.board.myScroller
            emptyText: "Nobody has won a game in this time yet."
            emptyGlyph: "emoji_events"
            Layout.fillWidth: true
            Layout.fillHeight: true
            delegate: Rectangle {
                required property var row

                width: list.rowWidth
                height: 72
                radius: Theme.fieldRadius
                color: row.rank === 1 ? Theme.secondary.base : Theme.row
                border.color: row.rank === 1 ? Theme.secondary.light : Theme.border

                RowLayout {
                    anchors { fill: parent; leftMargin: 14; rightMargin: 20 }
                    spacing: 14

                    Plate {
                        id: medal

                        implicitWidth: 50
                        implicitHeight: 48
                        radius: 24
                        tone: row.rank <= 3 ? page.medals[row.rank - 1] : Theme.panel
                        glossy: row.rank <= 3

                        Heading { anchors.centerIn: parent; text: row.rank; size: 20; color: medal.tone.label }
                    }
                    Heading { text: row.username; size: Theme.nameSize; elide: Text.ElideRight; Layout.fillWidth: true }
                    Heading { text: row.games; size: Theme.amountSize; color: Theme.money }
                }
            }
        }
        PushButton {
            objectName: "On_Refresh"
            model: page.board.RefreshBtn
            tone: Theme.secondary
            glyph: "refresh"
            opacity: model.color.a
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Layout.bottomMargin: Theme.gap
        }
    }
}
