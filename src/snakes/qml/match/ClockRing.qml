import QtQuick
import Marvolt.Shell

// A ring that empties clockwise from the top.
Rectangle {
    id: ring

    // From 0 to 1.
    property real fill
    property color tint: Theme.money
    readonly property int segments: 90
    readonly property int spent: Math.floor((1 - fill) * segments)

    height: width
    radius: width / 2
    color: Theme.field

    Repeater {
        model: ring.segments

        Rectangle {
            id: segment

            required property int index

            x: (ring.width - width) / 2
            y: 1
            width: 4.4
            height: 6
            visible: index >= ring.spent
            color: ring.tint
            antialiasing: true
            transform: Rotation {
                origin { x: segment.width / 2; y: ring.radius - segment.y }
                angle: (segment.index + 0.5) * 360 / ring.segments
            }
        }
    }
}
