import QtQuick
import QtQuick.Layouts
import Marvolt.Shell

// One entry of a history list: a badge, two lines at the left, a figure and a note at the right.
Rectangle {
    id: row

    property string badge
    property string title
    property string titleName
    property string titleTone: "plain"
    property string subtitle
    property string figure
    property string figureTone: "plain"
    property string note
    property string noteTone: "plain"

    implicitHeight: 84
    radius: Theme.fieldRadius
    color: Theme.row
    border.color: Theme.border

    RowLayout {
        anchors { fill: parent; leftMargin: 14; rightMargin: 16 }
        spacing: 14

        Rectangle {
            visible: row.badge !== ""
            implicitWidth: 44
            implicitHeight: 44
            radius: 22
            color: Theme.field
            border.color: Theme.border

            Heading { anchors.centerIn: parent; text: row.badge; size: 16; color: Theme.muted }
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Tinted { objectName: row.titleName; text: row.title; tone: row.titleTone; elide: Text.ElideRight; Layout.fillWidth: true }
            Caption { text: row.subtitle; maximumLineCount: 1; Layout.fillWidth: true }
        }
        ColumnLayout {
            spacing: 2

            Tinted { text: row.figure; tone: row.figureTone; size: Theme.amountSize; Layout.alignment: Qt.AlignRight }
            Tinted { visible: text !== ""; text: row.note; tone: row.noteTone; size: Theme.captionSize; Layout.alignment: Qt.AlignRight }
        }
    }
}
