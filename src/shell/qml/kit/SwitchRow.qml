import QtQuick
import QtQuick.Layouts
import Marvolt.Shell

// A setting with its switch at the right.
ToggleBase {
    id: row

    property string note

    contentItem: RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            spacing: 0

            Heading { text: row.text; size: Theme.nameSize; Layout.fillWidth: true }
            Caption { text: row.note; visible: text !== ""; Layout.fillWidth: true }
        }
        Well {
            implicitWidth: 76
            implicitHeight: 42
            radius: 21
            color: row.toggle.isOn ? Theme.green.base : Theme.field
            border.color: row.toggle.isOn ? Theme.green.light : Theme.border

            Icon {
                x: row.toggle.isOn ? 10 : 44
                anchors.verticalCenter: parent.verticalCenter
                icon: row.toggle.isOn ? "check" : "close"
                size: 22
                color: row.toggle.isOn ? Theme.text : Theme.muted
            }
            Rectangle {
                x: row.toggle.isOn ? 38 : 4
                y: 4
                width: 34
                height: 34
                radius: 17
                color: row.toggle.isOn ? Theme.text : Theme.muted

                Behavior on x { NumberAnimation { duration: 120 } }
            }
        }
    }
}
