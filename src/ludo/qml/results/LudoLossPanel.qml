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
        title: "Game Over"
        rim: Theme.secondary.light
        roomLine: panel.table.results.txtlossroomcode
        onHome: panel.table.Action_Back()

        Heading { text: "Better luck next time"; size: 22; color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
        Repeater {
            model: panel.table.results.lossers

            RankRow {
                required property int index
                required property LosserUI modelData

                objectName: modelData.objectName
                visible: modelData.Parent.visible
                first: index === 0
                picture: modelData.ProfilePic
                name: modelData.txtName
                amount: modelData.txtWinamount
            }
        }
    }
}
