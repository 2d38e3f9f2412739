import QtQuick
import Marvolt.Engine
import Marvolt.Ludo
import Marvolt.Shell

// The countdown of the seat in turn, and the chips of the dice that it holds.
Item {
    id: tray

    required property PlayerUI panel
    required property int seatNumber
    readonly property color urgency: panel.timeUp || parseInt(panel.Timertext.text) <= 10 ? Theme.error : Theme.money

    height: 30

    Rectangle {
        width: 78
        height: parent.height
        radius: height / 2
        color: tray.panel.Scorebg.color

        Icon { x: 7; anchors.verticalCenter: parent.verticalCenter; icon: "schedule"; size: 22; color: tray.urgency }
        Heading {
            objectName: `Timertext:${tray.seatNumber}`
            anchors { centerIn: parent; horizontalCenterOffset: 11 }
            model: tray.panel.Timertext
            size: 22
            color: tray.urgency
        }
    }
    Rectangle {
        anchors { fill: parent; leftMargin: 84 }
        radius: height / 2
        color: tray.panel.Scorebg.color

        Caption { x: 12; anchors.verticalCenter: parent.verticalCenter; text: "Dice"; color: Qt.alpha(Theme.text, 0.8) }
        Row {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 5

            Repeater {
                model: tray.panel.imgDiceHistory

                Rectangle {
                    id: socket

                    required property ImageModel modelData

                    width: 23
                    height: 23
                    radius: 6
                    color: Qt.alpha(Theme.text, 0.12)

                    ImageView { anchors { fill: parent; margins: -0.5; bottomMargin: -3.5 } model: socket.modelData }
                }
            }
        }
    }
}
