import QtQuick
import Marvolt.Shell

// A square button with a glyph. Its `text` is not drawn, but names it.
Tappable {
    id: button

    required property string glyph
    property QtObject tone: Theme.secondary
    readonly property QtObject shownTone: enabled ? tone : Theme.disabled

    implicitWidth: Theme.smallestTarget
    implicitHeight: Theme.smallestTarget + Theme.lip
    radius: 18

    background: Plate {
        tone: button.shownTone
        radius: button.radius
        sunk: button.down
        glossy: button.enabled

        Icon {
            anchors.centerIn: parent
            icon: button.glyph
            size: 32
            color: button.shownTone.label
        }
    }
}
