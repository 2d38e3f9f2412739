import QtQuick
import Marvolt.Shell

// A raised face on a lip: the body of buttons, cards and panels. Children lie on the face.
Item {
    id: plate

    property QtObject tone: Theme.panel
    property real radius: Theme.cardRadius
    property bool sunk: false
    property bool glossy: false
    property color rim: Qt.alpha("white", glossy ? 0.4 : 0.16)
    property real rimWidth: 1.5
    default property alias content: face.data

    Rectangle {
        anchors { fill: parent; topMargin: Theme.lip }
        radius: plate.radius
        color: plate.tone.lip
    }
    Rectangle {
        id: face

        y: plate.sunk ? Theme.lip - 1 : 0
        width: parent.width
        height: parent.height - Theme.lip
        radius: plate.radius
        gradient: Gradient {
            GradientStop { position: 0; color: plate.sunk ? plate.tone.base : plate.tone.light }
            GradientStop { position: 1; color: plate.tone.base }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 5 }
            height: parent.height * 0.42
            visible: plate.glossy && !plate.sunk
            radius: plate.radius - 5
            gradient: Gradient {
                GradientStop { position: 0; color: "#48FFFFFF" }
                GradientStop { position: 1; color: "#00FFFFFF" }
            }
        }
        Rectangle {
            anchors.fill: parent
            z: 1
            radius: plate.radius
            color: "transparent"
            border { color: plate.rim; width: plate.rimWidth }
        }
    }
}
