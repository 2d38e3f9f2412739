import QtQuick
import Marvolt.Ludo
import Marvolt.Shell

// The ring under a token that can move, or that another player could move. Only the first takes taps, those that
// just miss the token among them, and only the first is named as movable.
MouseArea {
    id: halo

    required property LudoToken token
    required property real unit

    objectName: `${token.interactable ? "movable" : "pulsing"}:${token.PlayerID}:${token.MyOwnID}`
    x: token.x * unit - width / 2 + (token.interactable ? token.aside * unit : 0)
    y: -token.y * unit - height / 2
    // Just under its own token, above those that are not waiting for a tap.
    z: token.pulsing ? 3999 - token.y : 0
    width: Theme.smallestTarget
    height: Theme.smallestTarget
    visible: token.visible && token.pulsing
    enabled: token.interactable
    onClicked: token.click()

    Rectangle {
        anchors.centerIn: parent
        width: 48
        height: width
        scale: halo.visible ? halo.token.scale * 0.92 : 1
        radius: width / 2
        color: Qt.alpha(Theme.primary.light, 0.6)
        border { color: Theme.orange.base; width: 3 }
    }
}
