import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Shell

// A captioned value in a table's top bar: whose turn it is, the room code, the prize.
Well {
    id: note

    property string caption
    required property TextModel value
    // Optional: a drawing before the text.
    property string art
    // Optional: a sign before the value.
    property string unit
    property color valueColor: Theme.text

    implicitWidth: 190
    implicitHeight: 58
    radius: Theme.buttonRadius

    RowLayout {
        anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
        spacing: 12

        Art { name: note.art; visible: note.art !== ""; Layout.preferredWidth: 42; Layout.preferredHeight: 42 }
        ColumnLayout {
            spacing: -3

            Caption { text: note.caption; wrapMode: Text.NoWrap; Layout.fillWidth: true }

            RowLayout {
                spacing: 6

                Heading { text: note.unit; visible: text !== ""; size: 22; color: note.valueColor }
                Heading { model: note.value; size: 22; color: note.valueColor; Layout.fillWidth: true }
            }
        }
    }
}
