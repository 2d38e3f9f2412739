import QtQuick
import Marvolt.Shell

// Paper that bursts from one point over the whole item, each time `burst()` is called.
Item {
    id: confetti

    property int count: 60
    property point origin: Qt.point(width / 2, height / 2)
    property real pieceSize: 14
    property int duration: 1800
    // The pieces stay where they came to rest. Otherwise they fade.
    property bool lingers: false
    property list<color> colors: [Theme.money, Theme.blue.light, Theme.pink.light, Theme.green.light, Theme.red.base,
        Theme.teal.light, Theme.primary.light]

    property real progress: 0
    readonly property real spread: 1 - Math.pow(1 - progress, 4)

    function burst() { flight.restart() }
    // Evenly scattered from 0 to 1, and the same each time.
    function scatter(index, step) { return (0.5 + index * step) % 1 }

    visible: progress > 0 && (lingers || progress < 1)
    opacity: lingers ? 1 : Math.min(1, 3 * (1 - progress))

    NumberAnimation { id: flight; target: confetti; property: "progress"; from: 0; to: 1; duration: confetti.duration }

    Repeater {
        model: confetti.visible ? confetti.count : 0

        Rectangle {
            required property int index
            readonly property real chance: confetti.scatter(index * index, 0.31831)
            readonly property real restX: (confetti.scatter(index, 0.7549) * 0.92 + chance * 0.06) * confetti.width
            readonly property real restY: confetti.scatter(index, 0.5698) * confetti.height * 0.88
            readonly property real fall: confetti.height * 0.1 * confetti.progress * (0.3 + 0.7 * chance)

            x: confetti.origin.x + (restX - confetti.origin.x) * confetti.spread
            y: confetti.origin.y + (restY - confetti.origin.y) * confetti.spread + fall
            width: index % 3 ? confetti.pieceSize : height
            height: confetti.pieceSize * (0.45 + 0.2 * chance)
            radius: index % 3 ? 2 : height / 2
            rotation: (chance - 0.5) * 1100 * confetti.progress + index * 40
            color: confetti.colors[Math.floor(chance * confetti.colors.length)]
            antialiasing: true
        }
    }
}
