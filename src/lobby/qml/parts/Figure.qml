import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Lobby
import Marvolt.Shell

// A number in a box, under its label.
Well {
    id: figure

    required property TextModel value
    property string label
    property bool isMoney: false

    implicitHeight: 80
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Column {
        anchors.centerIn: parent

        Caption { anchors.horizontalCenter: parent.horizontalCenter; text: figure.label }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            // As wide as the space in "₹ 500".
            spacing: 8

            Heading { visible: figure.isMoney; text: "₹"; size: 28; color: Theme.money; anchors.baseline: amount.baseline }
            Heading { id: amount; model: figure.value; size: 28; color: figure.isMoney ? Theme.money : Theme.text }
        }
    }
}
