import QtQuick
import QtQuick.Layouts
import Marvolt.Shell

// A check box with its sentence.
ToggleBase {
    id: row

    contentItem: RowLayout {
        spacing: 12

        Well {
            implicitWidth: 34
            implicitHeight: 34
            radius: 10
            color: row.toggle.isOn ? Theme.money : Theme.field

            Icon {
                anchors.centerIn: parent
                visible: row.toggle.isOn
                icon: "check"
                color: Theme.primary.label
            }
        }
        Body { text: row.text; size: 16; Layout.fillWidth: true }
    }
}
