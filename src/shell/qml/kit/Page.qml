import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Shell

// A full screen with a title bar. Its children fill the room below the bar.
//
// It slides with its model, whose y points upward. At 500 from the middle it has left the screen.
Item {
    id: page

    required property NodeModel model
    property string title
    // The name of the operation behind the back button. With neither this nor a title there is no bar.
    property string backName
    // Controls at the right end of the bar.
    property alias tools: toolRow.data
    default property alias content: body.data
    readonly property real away: 500
    // Where the room below the bar begins, for a page that keeps a lane there for the notices.
    readonly property real contentTop: body.y

    signal back

    objectName: model.objectName
    x: model.x / away * width
    y: -model.y / away * height
    width: Theme.stageWidth
    height: Theme.stageHeight
    visible: model.visible && Math.abs(model.x) < away && Math.abs(model.y) < away

    Backdrop {}
    Blocker { anchors.fill: parent; opaque: true }

    RowLayout {
        id: bar

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        height: 60
        visible: page.title !== "" || page.backName !== ""
        spacing: Theme.gap

        IconButton {
            objectName: page.backName
            visible: page.backName !== ""
            glyph: "arrow_back"
            text: "Back"
            onClicked: page.back()
        }
        Heading {
            text: page.title
            font.family: Theme.fontFor(page.title, text, Theme.displayFont)
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.lip
        }
        RowLayout { id: toolRow; Layout.fillWidth: false }
    }
    Item {
        id: body

        anchors { fill: parent; topMargin: page.title || page.backName ? bar.y + bar.height + Theme.gap : 0 }
    }
}
