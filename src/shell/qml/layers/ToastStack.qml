import QtQuick
import Marvolt.Platform
import Marvolt.Shell

// The newest few notices, near the top of the screen, under its bar of buttons. They take no taps. Down there
// are what a player uses next: the own seat and its die, the open sheet, its field, its message and its button.
// A scene with seats above its board says where they end, so that no notice covers a seat.
Column {
    id: stack

    required property NativeToast toast
    property real noticeTop: 96

    objectName: "notices"
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: stack.noticeTop }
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
