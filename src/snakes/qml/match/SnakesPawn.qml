import QtQuick
import Marvolt.Shell
import Marvolt.Snakes

// A pawn with its face. However small it is drawn, it is as easy to tap as a button.
Tappable {
    id: view

    required property SnakesPawnModel pawn
    readonly property int readout: pawn.drawnCell
    readonly property string colorName: pawn.kind < 2 ? "blue" : "red"

    objectName: `pawn:${pawn.kind}`
    text: `${colorName} pawn ${pawn.kind % 2 + 1}, ${readout < 0 ? "at the start" : `on square ${readout + 1}`}`
    x: pawn.body.x - width / 2
    y: pawn.body.y - height / 2
    z: pawn.sortingOrder
    width: Theme.smallestTarget
    height: Theme.smallestTarget
    radius: width / 2
    visible: pawn.body.visible
    enabled: pawn.offered
    onClicked: pawn.OnCustomMouseDown()

    // Made at twice the size of a pawn that stands alone, whose scale is 0.3.
    Item {
        anchors.centerIn: parent
        width: 88
        height: 88
        scale: view.pawn.body.scale / 0.6

        Rectangle {
            anchors { fill: parent; margins: -10 }
            visible: view.pawn.pulsing
            radius: width / 2
            color: Qt.alpha(Theme.money, 0.8)
            border { color: Theme.orange.base; width: 3 }
        }
        Art { anchors.fill: parent; name: `snakes/pawn-${view.colorName}` }
        Art { anchors.fill: parent; address: view.pawn.gesture.sprite }
    }
}
