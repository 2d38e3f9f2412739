import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The four colours, of which one is on.
ColumnLayout {
    id: choice

    required property var toggles

    function pick(color) {
        for (let i = 0; i < toggles.length; ++i)
            toggles[i].isOn = i === color
    }

    spacing: 6

    FormLabel { text: "Your colour" }
    RowLayout {
        spacing: Theme.gap

        Repeater {
            model: 4

            ColorTile {
                objectName: choice.toggles[index].objectName
                chosen: choice.toggles[index].isOn
                onClicked: choice.pick(index)
            }
        }
    }
}
