import QtQuick
import Marvolt.Shell

// One burst of stars from its origin.
Item {
    id: burst

    property real progress: 0

    NumberAnimation on progress { from: 0; to: 1; duration: 1400; easing.type: Easing.OutCubic }

    Repeater {
        model: 20

        Icon {
            required property int index
            readonly property real angle: index * 2.4
            readonly property real reach: burst.progress * (40 + index * 4)

            x: Math.cos(angle) * reach - size / 2
            y: Math.sin(angle) * reach - size / 2 + 30 * burst.progress ** 4
            icon: "star"
            size: 16 + index % 3 * 6
            color: Theme.playerTones[index % 4].base
            rotation: burst.progress * 200
            opacity: Math.min(1, 8 * (1 - burst.progress))
        }
    }
}
