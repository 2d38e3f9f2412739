import QtQuick
import Marvolt.Shell

// A button that is only its words.
Tappable {
    id: button

    implicitWidth: label.implicitWidth + 24
    implicitHeight: Theme.smallestTarget

    contentItem: Heading {
        id: label

        text: button.text
        size: Theme.nameSize
        color: button.enabled ? Theme.money : Theme.disabled.label
        opacity: button.down ? 0.6 : 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
