import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// A row that leads somewhere: a glyph on a tile, the text, a note under it.
Tappable {
    id: row

    property string glyph
    property QtObject tone: Theme.secondary
    property string note
    property string noteName
    // A long text, such as a question, wraps instead of being cut short.
    property bool wraps: false

    implicitHeight: 76
    radius: Theme.fieldRadius
    leftPadding: 14
    rightPadding: 10
    opacity: enabled ? 1 : 0.5
    Layout.fillWidth: true

    background: Rectangle { radius: row.radius; color: row.down ? Theme.border : Theme.row; border.color: Theme.border }
    contentItem: RowLayout {
        spacing: 14

        Plate {
            implicitWidth: 48
            implicitHeight: 52
            radius: 14
            tone: row.tone

            Icon { anchors.centerIn: parent; icon: row.glyph; color: row.tone.label }
        }
        ColumnLayout {
            spacing: 0

            Heading { text: row.text; size: Theme.nameSize; wrapMode: row.wraps ? Text.Wrap : Text.NoWrap; Layout.fillWidth: true }
            Caption { objectName: row.noteName; text: row.note; visible: text !== ""; maximumLineCount: 1; Layout.fillWidth: true }
        }
        Icon { icon: "chevron_right"; size: 32; color: Theme.money }
    }
}
