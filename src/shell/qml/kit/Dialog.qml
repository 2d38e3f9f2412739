import QtQuick
import QtQuick.Layouts
import Marvolt.Shell

// A card in the middle of the screen: a glyph, a title, a message, then its children in a column.
Modal {
    id: dialog

    property string glyph
    property QtObject tone: Theme.secondary
    property string title
    property string message
    property string messageName
    // The name of the operation behind the close button. Without one there is no such button.
    property string closeName
    default property alias content: column.data

    signal closed

    Rectangle {
        anchors.centerIn: parent
        width: 460
        height: column.implicitHeight + 2 * Theme.sheetMargin + 8
        scale: 0.9 + 0.1 * dialog.reveal
        radius: Theme.sheetRadius
        border { color: Theme.secondary.light; width: 2 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.sheetTop }
            GradientStop { position: 1; color: Theme.sheetBottom }
        }

        ColumnLayout {
            id: column

            x: Theme.sheetMargin
            y: Theme.sheetMargin + 8
            width: parent.width - 2 * Theme.sheetMargin
            spacing: Theme.gap

            Plate {
                visible: dialog.glyph !== ""
                implicitWidth: 88
                implicitHeight: 92
                radius: 44
                tone: dialog.tone
                Layout.alignment: Qt.AlignHCenter

                Icon { anchors.centerIn: parent; icon: dialog.glyph; size: 50; color: dialog.tone.label }
            }
            Heading {
                visible: text !== ""
                text: dialog.title
                size: 28
                wrapMode: Text.Wrap
                maximumLineCount: 2
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            Body {
                objectName: dialog.messageName
                visible: text !== ""
                text: dialog.message
                color: dialog.title ? Theme.muted : Theme.text
                maximumLineCount: 12
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.bottomMargin: 6
            }
        }
        IconButton {
            objectName: dialog.closeName
            anchors { top: parent.top; right: parent.right; margins: Theme.gap }
            visible: dialog.closeName !== ""
            glyph: "close"
            text: "Close"
            onClicked: dialog.closed()
        }
    }
}
