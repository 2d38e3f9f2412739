import QtQuick
import Marvolt.Ludo
import Marvolt.Shell

// What lies behind the card of a win: rays of light around `origin`, and confetti on each `burst()`.
Item {
    id: celebration

    property point origin: Qt.point(width / 2, 250)

    function burst() { confetti.burst() }

    anchors.fill: parent

    Art {
        name: "shell/glory"
        x: celebration.origin.x - width / 2
        y: celebration.origin.y - height / 2 + 10
        width: 720
        height: 720
        rotation: 24 * confetti.spread
    }
    Confetti { id: confetti; anchors.fill: parent; origin: celebration.origin; count: 84; duration: 3200; lingers: true }
}
