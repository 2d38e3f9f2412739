import QtQuick
import Marvolt.Shell

// A tab of a wallet page. The chosen one is lit.
Tappable {
    id: tab

    property bool selected: false

    implicitHeight: 52
    radius: Theme.fieldRadius

    background: Plate {
        tone: tab.selected ? Theme.primary : Theme.panel
        radius: tab.radius
        sunk: tab.down
        glossy: tab.selected

        Heading {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 16)
            text: tab.text
            size: Theme.navigationSize + 2
            color: tab.selected ? Theme.primary.label : Theme.muted
        }
    }
}
