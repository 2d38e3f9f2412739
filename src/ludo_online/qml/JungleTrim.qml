import QtQuick
import Marvolt.LudoOnline
import Marvolt.Shell

// The foot of the table: the vine with its leaves, the tiger that strolls by and the monkey that peeks in.
Item {
    id: trim

    required property TigerAndMonkeyAnimation animals
    required property BezierSpline vine
    readonly property var points: vine.points

    NodeView {
        id: tiger

        readonly property real stride: Math.sin(model.x / 3.5)

        model: trim.animals.Tiger
        width: 104
        height: 68

        Art { anchors.fill: parent; name: `ludo_online/tiger-${tiger.stride > 0 ? 1 : 2}` }
    }

    Art {
        id: monkey

        property real shown: 0

        objectName: "Monkey"
        x: 404
        y: Theme.stageHeight - height * Math.min(1, 5 * Math.sin(shown * Math.PI))
        width: 92
        height: 80
        visible: trim.animals.Monkey.visible
        name: `ludo_online/monkey-${Math.floor(shown * 18) % 2 + 1}`

        NumberAnimation on shown { from: 0; to: 1; duration: 1000 * trim.animals.monkeyVisit; running: monkey.visible }
    }

    Repeater {
        model: trim.points.length - 1

        Rectangle {
            id: stem

            required property int index
            readonly property point from: trim.points[index]
            readonly property point to: trim.points[index + 1]

            x: from.x
            y: from.y - height / 2
            width: Math.hypot(to.x - from.x, to.y - from.y) + 1
            height: trim.vine.width
            color: trim.vine.color
            antialiasing: true
            transformOrigin: Item.Left
            rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI

            Art {
                y: -height / 2 + 1
                width: 22
                height: 14
                name: stem.index % 2 ? "" : "ludo_online/leaf"
                sharpness: 2
                transformOrigin: Item.Left
                rotation: stem.index % 4 ? 55 : -55
            }
        }
    }
}
