import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// Two players or four.
RowLayout {
    id: choice

    // The name of the operation behind the tiles.
    required property string operation
    // 0 when a tap acts at once.
    property int seats: 0

    signal picked(int count)

    spacing: Theme.gap

    Repeater {
        model: [2, 4]

        ChoiceTile {
            id: tile

            required property int modelData

            objectName: `${choice.operation}:${modelData}`
            text: `${modelData} players`
            implicitHeight: 124
            ticked: choice.seats > 0
            chosen: choice.seats === modelData
            onClicked: choice.picked(modelData)

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 22
                spacing: -10

                Repeater {
                    model: tile.modelData

                    Art {
                        required property int index

                        name: `shell/avatar-${index + 1}`
                        width: 48
                        height: 48
                    }
                }
            }
            Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 80; text: tile.text; size: Theme.nameSize }
        }
    }
}
