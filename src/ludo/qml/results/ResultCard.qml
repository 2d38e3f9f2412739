import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Ludo
import Marvolt.Shell

// The card of every result: a ribbon with the title, its children in a column, the room line and the way home.
Item {
    id: card

    required property TextModel roomLine
    property alias title: title.text
    property alias titleName: title.objectName
    property color rim: Theme.money
    // Further buttons, above the way home.
    property alias choices: choiceColumn.data
    readonly property alias homeButton: homeButton
    default property alias content: body.data

    signal home

    width: Theme.stageWidth
    height: sheet.y + sheet.height

    Rectangle {
        id: sheet

        x: 48
        y: 50
        width: parent.width - 2 * x
        height: column.y + column.implicitHeight + Theme.sheetMargin + 4
        radius: Theme.sheetRadius
        border { color: card.rim; width: 3 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.sheetTop }
            GradientStop { position: 1; color: Theme.sheetBottom }
        }

        ColumnLayout {
            id: column

            x: 32
            y: 56
            width: parent.width - 2 * x
            spacing: Theme.gap

            ColumnLayout { id: body; spacing: 12 }
            Caption { model: card.roomLine; visible: text !== ""; size: Theme.bodySize; Layout.alignment: Qt.AlignHCenter }
            ColumnLayout { id: choiceColumn; visible: children.length > 0; spacing: 12 }
            PushButton {
                id: homeButton

                objectName: "Action_Back"
                text: "Home"
                glyph: "home"
                Layout.topMargin: 6
                onClicked: card.home()
            }
        }
    }
    Art { name: "shell/ribbon"; x: 18; width: 504; height: 100 }
    Heading {
        id: title

        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        size: 38
        style: Text.Raised
        styleColor: Theme.red.lip
    }
}
