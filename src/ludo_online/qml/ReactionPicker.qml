import QtQuick
import QtQuick.Layouts
import Marvolt.LudoOnline
import Marvolt.Shell

// The sheet of reactions.
Sheet {
    id: picker

    required property Reactions reactions
    required property bool wanted

    model: reactions.flipBooks ? reactions.EmojiUI : reactions.player.smileySelectionCanvas
    shown: wanted && model.visible
    title: "React"
    closeName: reactions.flipBooks ? "Action_Emoji_Close" : "OnCloseButtonClick"
    onClosed: reactions.flipBooks ? reactions.Action_Emoji_Close() : reactions.player.OnCloseButtonClick()

    GridLayout {
        columns: 4
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: picker.reactions.names

            Tappable {
                id: button

                required property int index
                required property string modelData

                objectName: `Action_Emoji_Send:${index}`
                text: modelData
                implicitHeight: 108
                Layout.fillWidth: true
                onClicked: picker.reactions.Action_Emoji_Send(index)

                background: Plate {
                    radius: button.radius
                    sunk: button.down

                    Art { anchors.centerIn: parent; name: `ludo_online/${button.modelData}-1`; width: 84; height: 84 }
                }
            }
        }
    }
}
