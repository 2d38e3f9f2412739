import QtQuick
import Marvolt.LudoOnline
import Marvolt.Shell

// One seat in the waiting room. It takes its colour when somebody sits down.
Plate {
    id: view

    required property JoinProfile card
    required property bool own
    readonly property string readout: card.txtname.text
    readonly property bool taken: readout !== ""

    visible: card.Parent.visible
    glossy: taken
    onTakenChanged: if (taken) arrival.restart()

    NumberAnimation { id: arrival; target: picture; property: "scale"; from: 0.3; to: 1; duration: 400; easing.type: Easing.OutBack }

    Well { anchors.fill: parent; visible: !view.taken; radius: view.radius }

    Column {
        anchors.centerIn: parent
        spacing: 8

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: view.height * 0.54
            height: width

            Avatar { id: picture; visible: view.taken; model: view.card.profilepic; size: parent.width; ring: Theme.text }

            Rectangle {
                anchors.fill: parent
                visible: !view.taken
                radius: width / 2
                color: Theme.row
                border { color: view.tone.base; width: 4 }

                Icon { anchors.centerIn: parent; icon: "person"; size: parent.width * 0.62; color: Theme.secondary.light }
            }
        }

        Heading {
            width: view.width - 2 * Theme.gap
            text: view.taken ? view.readout : "Free seat"
            size: 24
            color: view.taken ? view.tone.label : Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Rectangle {
        x: 12
        y: 12
        width: 50
        height: 26
        visible: view.own
        radius: 13
        color: Theme.ink

        Heading { anchors.centerIn: parent; text: "You"; size: 16 }
    }
}
