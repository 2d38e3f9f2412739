import QtQuick
import QtQuick.Layouts
import Marvolt.Shell

// Asks before the player leaves.
Dialog {
    id: dialog

    property string yesName
    property string noName

    signal yes
    signal no

    glyph: "exit_to_app"
    tone: Theme.red

    RowLayout {
        spacing: Theme.gap

        PushButton { objectName: dialog.noName; text: "No"; tone: Theme.secondary; Layout.preferredWidth: 1; onClicked: dialog.no() }
        PushButton { objectName: dialog.yesName; text: "Yes"; tone: Theme.red; Layout.preferredWidth: 1; onClicked: dialog.yes() }
    }
}
