import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// The mark of a chosen cell, or the empty ring of one that could be chosen.
Rectangle {
    id: tick

    property bool on

    width: 24
    height: 24
    radius: width / 2
    color: on ? Theme.money : "transparent"
    border { color: on ? Theme.primary.light : Theme.border; width: 1.5 }

    Icon { anchors.centerIn: parent; visible: tick.on; icon: "check"; size: tick.width - 5; color: Theme.primary.label }
}
