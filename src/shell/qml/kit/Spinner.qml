import QtQuick
import Marvolt.Shell

// Four dots that hop in turn, for as long as they are visible.
Row {
    id: spinner

    property real phase: 0

    spacing: 10
    height: 34

    NumberAnimation on phase { from: 0; to: 1; duration: 900; loops: Animation.Infinite; running: spinner.visible }

    Repeater {
        model: 4

        Rectangle {
            required property int index

            y: 16 - 16 * Math.max(0, Math.sin((spinner.phase - index / 8) * 2 * Math.PI))
            width: 18
            height: 18
            radius: 9
            color: Theme.playerTones[index].base
            border { color: Theme.text; width: 2 }
        }
    }
}
