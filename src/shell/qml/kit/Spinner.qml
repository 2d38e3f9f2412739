import QtQuick
import Marvolt.Shell

// Four dots that hop in turn, for as long as they are visible. The hop is a step a few times a second, not a
// tween, so that a waiting screen draws a handful of frames rather than every one.
Row {
    id: spinner

    property int lifted: 0

    spacing: 10
    height: 34

    Timer {
        interval: 250
        repeat: true
        running: spinner.visible
        onTriggered: spinner.lifted = (spinner.lifted + 1) % 4
    }

    Repeater {
        model: 4

        Rectangle {
            required property int index

            y: index === spinner.lifted ? 0 : 16
            width: 18
            height: 18
            radius: 9
            color: Theme.playerTones[index].base
            border { color: Theme.text; width: 2 }
        }
    }
}
