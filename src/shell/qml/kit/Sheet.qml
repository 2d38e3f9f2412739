import QtQuick
import QtQuick.Layouts
import Marvolt.Shell

// A panel that rises from the bottom, as tall as its content. Children are laid out in a column.
Modal {
    id: sheet

    property string title
    // The name of the operation behind the close button. Without one there is no such button.
    property string closeName
    default property alias content: body.content

    signal closed

    Rectangle {
        id: panel

        objectName: "sheetPanel"
        y: sheet.height - (height - radius) + 80 * (1 - sheet.reveal)
        width: parent.width
        height: body.y + body.height + Theme.gap + radius
        radius: Theme.sheetRadius
        border { color: Theme.secondary.light; width: 1.5 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.sheetTop }
            GradientStop { position: 1; color: Theme.sheetBottom }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 48
            height: 5
            radius: 3
            color: Theme.secondary.light
        }
        RowLayout {
            x: Theme.sheetMargin
            y: 22
            width: parent.width - 2 * Theme.sheetMargin
            height: 60

            Heading { text: sheet.title; Layout.fillWidth: true }
            IconButton {
                objectName: sheet.closeName
                visible: sheet.closeName !== ""
                glyph: "close"
                text: "Close"
                onClicked: sheet.closed()
            }
        }
        Scroller {
            id: body

            y: 88
            width: parent.width
            height: Math.min(implicitHeight, sheet.height - 140)
        }
    }
}
