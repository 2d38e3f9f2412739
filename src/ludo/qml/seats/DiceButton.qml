import QtQuick
import Marvolt.Ludo
import Marvolt.Shell

// A seat's die. Its `readout` is the face that it shows; there is none while it rests or rolls.
Tappable {
    id: button

    required property LudoSeat seat
    readonly property string readout: /die-(\d)/.exec(seat.Dice.sprite)?.[1] ?? ""
    readonly property string colorName: /token-([a-z]+)/.exec(String((seat.tokens[0] as LudoToken)?.sprite))?.[1] ?? ""

    objectName: `dice:${seat.number}`
    model: seat.Dice
    text: seat.thrownHere ? "Roll the die" : `The ${colorName} die`
    // Another's die is only watched: a screen reader meets a picture of the throw, not a button. The role of a
    // control is not told apart from its kind everywhere, so the picture is an item of its own.
    Accessible.ignored: !seat.thrownHere
    width: 76
    height: 76

    Rectangle {
        id: beacon

        objectName: `rollable:${button.seat.number}`
        anchors.centerIn: parent
        width: 74
        height: 74
        visible: button.enabled
        radius: width / 2
        color: Qt.alpha(Theme.primary.light, 0.3)
        border { color: Theme.primary.light; width: 2 }

        SequentialAnimation on scale {
            running: beacon.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0.86; to: 1.04; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.04; to: 0.86; duration: 500; easing.type: Easing.InOutSine }
        }
    }
    Item {
        anchors.fill: parent
        visible: !button.seat.thrownHere
        Accessible.role: Accessible.Graphic
        Accessible.name: button.text + (button.readout ? ", showing " + button.readout : "")
    }
    Art {
        anchors { centerIn: parent; verticalCenterOffset: button.readout ? 2 : 0 }
        width: 62
        height: button.readout ? 66 : 62
        address: button.seat.Dice.sprite
        sharpness: 2
        // The throw's punch swells the die to twice its size, which would cover the seat's name at its left: the
        // drawing keeps the punch's rhythm but swells only a tenth, away from the name.
        transformOrigin: Item.Left
        scale: (1 + (button.seat.Dice.scale - 1) / 10) * (button.down ? 0.9 : 1)
    }
}
