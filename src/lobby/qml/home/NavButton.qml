import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// An entry of the lobby's bottom bar.
Tappable {
    id: button

    // "wallet" is the drawing lobby/nav-wallet.
    required property string art

    implicitHeight: 84
    scale: down ? 0.92 : 1
    opacity: enabled ? 1 : 0.5
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Art { anchors.horizontalCenter: parent.horizontalCenter; y: 8; name: `lobby/nav-${button.art}`; width: 48; height: 48 }
    Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 58; text: button.text; size: Theme.navigationSize; color: "#E4DDFF" }
}
