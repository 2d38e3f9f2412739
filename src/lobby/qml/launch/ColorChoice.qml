import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The four colours, of which one is on.
ColumnLayout {
    id: choice

    required property var toggles

    spacing: 6

    FormLabel { text: "Your colour" }
    RowLayout {
        spacing: Theme.gap

        Repeater {
            model: 4

            ColorTile {
                objectName: choice.toggles[index].objectName
                chosen: choice.toggles[index].isOn
                onClicked: for (let i = 0; i < 4; ++i) choice.toggles[i].isOn = i === index
            }
        }
    }
}
