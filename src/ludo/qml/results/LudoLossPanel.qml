import QtQuick
import QtQuick.Layouts
import Marvolt.Ludo
import Marvolt.Shell

// A loss: the players in finishing order, the winner first.
Modal {
    id: panel

    required property LudoTable table

    model: table.results.LossUI

    ResultCard {
        anchors.centerIn: parent
        scale: 0.9 + 0.1 * panel.reveal
        table: panel.table
        title: "Game Over"
        rim: Theme.secondary.light
        roomLine: panel.table.results.txtlossroomcode

        Heading { text: "Better luck next time"; size: 22; color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
        Repeater {
            model: panel.table.results.lossers

            Well {
                id: row

                required property int index
                required property LosserUI modelData
                readonly property string readout: modelData.txtName.text
                readonly property bool first: index === 0

                objectName: modelData.objectName
                visible: modelData.Parent.visible
                implicitHeight: 80
                radius: Theme.buttonRadius
                color: first ? Theme.row : Theme.field
                border.color: first ? Theme.money : Theme.border
                Layout.fillWidth: true

                RowLayout {
                    anchors { fill: parent; leftMargin: 10; rightMargin: Theme.gap }
                    spacing: 12

                    Avatar { model: row.modelData.ProfilePic; size: 60; ring: row.first ? Theme.money : Theme.secondary.light }
                    Heading { model: row.modelData.txtName; size: 22; Layout.fillWidth: true }
                    Art { name: "shell/trophy"; visible: row.first; Layout.preferredWidth: 48; Layout.preferredHeight: 46 }
                    Heading {
                        model: row.modelData.txtWinamount
                        visible: text !== ""
                        size: Theme.amountSize
                        color: text === "0" ? Theme.muted : Theme.money
                    }
                }
            }
        }
    }
}
