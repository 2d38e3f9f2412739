import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Lobby
import Marvolt.Shell

// A code to pass on, written large. A tap copies it.
Tappable {
    id: box

    required property TextModel code
    property string label

    text: `Copy ${label}`
    implicitHeight: 104
    Layout.fillWidth: true

    background: Well {
        radius: box.radius
        color: box.down ? Theme.row : Theme.field
        border.color: Theme.money

        Column {
            anchors { left: parent.left; right: copy.left; verticalCenter: parent.verticalCenter; leftMargin: 24 }

            FormLabel { text: box.label }
            Heading { model: box.code; width: parent.width; size: 40; color: Theme.money; font.letterSpacing: 4 }
        }
        Column {
            id: copy

            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 24 }

            Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "content_copy"; size: 30 }
            Caption { text: "Copy" }
        }
    }
}
