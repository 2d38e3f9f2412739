import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Wallet

// The bonus that the server pays for a number of games, with its note and date.
Page {
    id: page

    required property BonusDistribution bonus

    model: bonus.canvas
    title: "Bonus table"
    backName: "Action_Close"
    onBack: bonus.Action_Close()

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Plate {
            tone: Theme.secondary
            implicitHeight: info.implicitHeight + 32
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap

            ColumnLayout {
                id: info

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                spacing: 4

                Heading { model: page.bonus.txtDateMsg; size: Theme.nameSize; color: Theme.primary.light; Layout.fillWidth: true }
                Body { model: page.bonus.txtMsg; size: 16; maximumLineCount: 4; Layout.fillWidth: true }
            }
        }
        RowLayout {
            Layout.leftMargin: Theme.gap + 18
            Layout.rightMargin: Theme.gap + 20

            Caption { text: "Games played"; Layout.fillWidth: true }
            Caption { text: "Bonus" }
        }
        RowList {
            id: list

            model: page.bonus.myScroller
            emptyText: "There is no bonus just now."
            emptyGlyph: "redeem"
            Layout.fillWidth: true
            Layout.fillHeight: true
            delegate: Rectangle {
                required property var row

                width: list.rowWidth
                height: 64
                radius: Theme.fieldRadius
                color: Theme.row
                border.color: Theme.border

                RowLayout {
                    anchors { fill: parent; leftMargin: 18; rightMargin: 20 }

                    Icon { icon: "sports_esports"; color: Theme.muted }
                    Heading { text: row.NumOfGames + " games"; size: Theme.nameSize; Layout.fillWidth: true }
                    Heading { text: Theme.rupees(row.Bonus); size: Theme.amountSize; color: Theme.money }
                }
            }
        }
    }
}
