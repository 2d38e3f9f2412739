import QtQuick
import QtQuick.Layouts
import Marvolt.Shell

// A column that scrolls when it is taller than its room.
Flickable {
    id: scroller

    property real margin: Theme.sheetMargin
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight + 12
    interactive: contentHeight > height
    clip: interactive
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column

        x: scroller.margin
        y: 6
        width: scroller.width - 2 * scroller.margin
        spacing: Theme.gap
    }
    ScrollMark { flickable: scroller }
}
