import QtQuick
import Marvolt.Engine
import Marvolt.Shell

// A player's picture in a ring.
Rectangle {
    id: avatar

    required property ImageModel model
    property real size: 64
    property color ring: Theme.money
    property alias placeholder: picture.placeholder

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: "#CFE4FF"
    border { color: ring; width: Math.max(3, size / 20) }

    ImageView {
        id: picture

        anchors { fill: parent; margins: avatar.border.width - 0.5 }
        model: avatar.model
        round: true
        placeholder: "shell/avatar-1"
    }
}
