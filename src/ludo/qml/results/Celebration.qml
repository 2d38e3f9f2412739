import QtQuick
import Marvolt.Ludo
import Marvolt.Shell

// What stands over the card of a win: the trophy in its rays, and confetti on each `burst()`.
Item {
    id: celebration

    required property Item card
    readonly property alias trophy: trophy
    readonly property point origin: Qt.point(width / 2, card.y - 116)

    function burst() { confetti.burst() }

    anchors.fill: parent

    Art { name: "shell/glory"; x: -90; y: celebration.origin.y - 350; width: 720; height: 720; sharpness: 0.7; rotation: 24 * confetti.spread }
    Confetti { id: confetti; anchors.fill: parent; origin: celebration.origin; count: 84; duration: 3200; lingers: true }
    Art {
        id: trophy

        x: (parent.width - width) / 2
        y: celebration.card.y + 14 - height
        width: 276
        height: 262
        name: "shell/trophy"
        transformOrigin: Item.Bottom

        NumberAnimation on scale { from: 0.2; to: 1; duration: 600; easing.type: Easing.OutBack }
    }
}
