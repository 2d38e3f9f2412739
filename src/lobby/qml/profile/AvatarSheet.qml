import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The avatars that the server offers, of which one can be ticked.
Sheet {
    id: sheet

    required property AvtarSelectionScreen chooser

    model: chooser.avatarCanvas
    title: "Choose an avatar"
    closeName: "Hide"
    onClosed: chooser.Hide()

    Grid {
        columns: 4
        spacing: Theme.gap

        Repeater {
            model: sheet.chooser.cells

            Tappable {
                id: cell

                required property int index
                required property AvatarData modelData
                readonly property bool chosen: modelData?.selectAvatarTicImage.visible ?? false

                objectName: `tick:${index}`
                text: `Avatar ${index + 1}`
                width: 111
                height: 111
                radius: 56
                scale: down ? 0.94 : 1
                onClicked: sheet.chooser.tick(index)

                Well {
                    anchors.fill: parent
                    radius: cell.radius
                    border { color: cell.chosen ? Theme.money : Theme.border; width: cell.chosen ? 5 : 2 }

                    Icon { anchors.centerIn: parent; icon: "person"; size: 56; color: Theme.border }
                    ImageView { anchors { fill: parent; margins: 7 } model: cell.modelData.avatarImage; round: true }
                    Tick { anchors { right: parent.right; bottom: parent.bottom } width: 34; height: 34; visible: cell.chosen; on: true }
                }
            }
        }
    }
    Lead { visible: sheet.chooser.cells.length === 0; text: "There are no avatars to choose from." }
    InfoLine { model: sheet.chooser.infoText }
    PushButton { objectName: "OnUpdateButtonClick"; text: "Use this avatar"; Layout.topMargin: 8; onClicked: sheet.chooser.OnUpdateButtonClick() }
}
