import QtQuick
import Marvolt.Platform
import Marvolt.Shell

// The newest few notices, near the bottom of the screen. They take no taps.
Column {
    id: stack

    required property NativeToast toast
    // The height of a sheet that is open at the bottom, whose buttons the notices must not cover.
    property real clearance: 0

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Math.max(96, clearance + 16) }
    width: 460
    spacing: 8

    Repeater {
        model: stack.toast.notices.slice(-3)

        Well {
            required property string modelData

            x: (stack.width - width) / 2
            width: label.width + 40
            height: label.height + 24
            radius: 24
            color: Theme.board
            border.color: Theme.money

            Body {
                id: label

                objectName: "toast"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 420)
                text: parent.modelData
                size: 16
                color: Theme.ink
                maximumLineCount: 3
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
