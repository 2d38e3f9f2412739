import QtQuick
import Marvolt.Shell

// A list that recycles its rows, and says so when it has none. Rows are `rowWidth` wide.
ListView {
    id: list

    property string emptyText: "Nothing here yet"
    property string emptyGlyph: "inbox"
    readonly property real rowWidth: width - 2 * Theme.gap

    clip: true
    reuseItems: true
    spacing: 8
    leftMargin: Theme.gap
    rightMargin: Theme.gap
    bottomMargin: Theme.gap
    boundsBehavior: Flickable.StopAtBounds

    ScrollMark { flickable: list }
    Column {
        parent: list
        anchors { centerIn: parent; verticalCenterOffset: -list.height / 10 }
        visible: list.count === 0
        spacing: 8

        Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: list.emptyGlyph; size: 72; color: Theme.border }
        Body { width: list.rowWidth; text: list.emptyText; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    }
}
