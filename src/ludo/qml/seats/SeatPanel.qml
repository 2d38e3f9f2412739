import QtQuick
import Marvolt.Engine
import Marvolt.Ludo
import Marvolt.Shell

// A seat's panel. During the seat's turn it takes the seat's colour, and grows a tray on the side away from the board.
Item {
    id: view

    required property LudoSeat seat
    required property PlayerUI panel
    required property bool aboveBoard
    readonly property bool inTurn: seat.Dice.visible || panel.timeUp
    readonly property color blink: panel.profileboard.color
    // From 0 to 1 as the turn comes.
    property real open: inTurn ? 1 : 0

    objectName: `seat:${seat.number}`
    width: 252
    height: main.height + Theme.lip + 34 * open
    visible: panel.Parent.visible

    Behavior on open { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
    Binding { target: view.seat.EmojiPos; property: "x"; value: view.x + picture.x + picture.width / 2 }
    Binding { target: view.seat.EmojiPos; property: "y"; value: view.y + main.y + main.height / 2 }

    Rectangle {
        anchors { fill: parent; margins: -4; bottomMargin: 0 }
        visible: view.inTurn
        radius: Theme.cardRadius + 4
        color: Qt.alpha(view.blink, 0.3)
    }
    Plate {
        anchors.fill: parent
        rim: view.inTurn ? view.blink : Theme.border
        rimWidth: view.inTurn ? 3 : 1.5

        Rectangle {
            anchors.fill: parent
            opacity: view.open
            radius: Theme.cardRadius
            gradient: Gradient {
                GradientStop { position: 0; color: view.panel.profilebg.color }
                GradientStop { position: 1; color: Qt.darker(view.panel.profilebg.color, 1.32) }
            }
        }
    }
    SeatTray {
        x: 10
        y: view.aboveBoard ? 9 : main.height - 5
        width: parent.width - 20
        visible: view.inTurn
        opacity: view.open * view.open
        panel: view.panel
        seatNumber: view.seat.number
    }
    Item {
        id: main

        y: view.aboveBoard ? view.height - height - Theme.lip : 0
        width: parent.width
        height: 82

        Avatar { id: picture; x: 9; y: 9; model: view.panel.ProfilePic; ring: view.panel.profilering.color }
        Heading {
            objectName: `txtPlayerName:${view.seat.number}`
            x: 80
            y: 14
            width: 96
            height: 26
            model: view.panel.txtPlayerName
            color: model.color
            size: Theme.nameSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            verticalAlignment: Text.AlignVCenter
        }
        Row {
            readonly property int readout: Array.from(view.panel.Health).filter(heart => `${heart.sprite}`.includes("full")).length

            objectName: `Health:${view.seat.number}`
            x: 79
            y: 45
            spacing: 1

            Repeater {
                model: view.panel.Health

                Art { required property ImageModel modelData; width: 26; height: 24; address: modelData.sprite }
            }
        }
        Rectangle {
            id: socket

            x: parent.width - width - 14
            y: 13
            width: 56
            height: 56
            visible: !view.seat.Dice.visible && !badge.visible
            radius: Theme.fieldRadius
            color: Theme.field

            Art { anchors { fill: parent; margins: 3 } address: view.panel.DiceImage.sprite; opacity: 0.07 }
            Art { anchors { fill: parent; margins: 11 } address: view.panel.profileboard.sprite }
        }
        ImageView {
            id: badge

            objectName: `LeftImage:${view.seat.number}`
            anchors { fill: socket; margins: -4 }
            model: view.panel.LeftImage
            scale: model.scale
        }
        DiceButton { anchors.centerIn: socket; seat: view.seat }
    }
}
