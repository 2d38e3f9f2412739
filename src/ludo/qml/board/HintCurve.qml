import QtQuick
import Marvolt.Ludo
import Marvolt.Shell

// A dotted curve to the cell where the die would take a token, and the die's value on that cell.
Item {
    id: curve

    required property CurvedLineRenderer line
    required property real unit
    required property int die
    required property QtObject tone
    readonly property var points: line.points
    readonly property point end: points.length ? points[points.length - 1] : Qt.point(0, 0)

    visible: line.visible

    Repeater {
        model: curve.points

        Rectangle {
            required property point modelData

            x: modelData.x * curve.unit - width / 2
            y: -modelData.y * curve.unit - height / 2
            width: curve.line.lineWidth * curve.unit
            height: width
            radius: width / 2
            color: Theme.money
            border { color: Theme.ink; width: 1 }
        }
    }
    Rectangle {
        objectName: curve.line.objectName
        x: curve.end.x * curve.unit - width / 2
        y: -curve.end.y * curve.unit - height / 2
        width: 32
        height: 32
        radius: 6
        color: Qt.tint(Theme.board, Qt.alpha(curve.tone.light, 0.5))
        border { color: curve.tone.base; width: 2.5 }

        Rectangle {
            anchors.centerIn: parent
            width: 21
            height: 21
            radius: 11
            color: curve.tone.base

            Heading { anchors.centerIn: parent; text: curve.die; size: 15; color: curve.tone.label }
        }
    }
}
