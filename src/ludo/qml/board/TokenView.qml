import QtQuick
import Marvolt.Ludo
import Marvolt.Shell

// A token. Its `readout` is the index of the cell that it is drawn on.
Tappable {
    id: view

    required property LudoToken token
    required property real unit
    readonly property int readout: token.indexAt(token.x, token.y)
    // Tokens that lie on top of each other in a crowded cell move apart while they wait for a tap.
    readonly property real fan: token.interactable ? token.aside * unit : 0
    property real bounce: 0

    objectName: `token:${token.PlayerID}:${token.MyOwnID}`
    model: token
    readonly property string colorName: /token-([a-z]+)/.exec(String(token.sprite))?.[1] ?? ""
    // As a screen reader says it: "red token 2, on square 15", counted along the token's own way.
    text: `${colorName} token ${token.MyOwnID + 1}, ${readout < 0 ? "at the start" : readout >= 56 ? "home"
          : readout > 50 ? "in the home column" : `on square ${readout + 1}`}`
    readonly property real drawnWidth: token.size.width * unit * (token.face.visible ? 0.88 : 0.76)
    readonly property real drawnHeight: token.size.height * unit * (token.face.visible ? 0.9 : 0.82)
    // Where the cells are small, the finger gets more than the drawing: the touch area stays centred on the token
    // and at least the smallest target as drawn at its scale, and the topmost of two that overlap takes the tap.
    width: Math.max(drawnWidth, Theme.smallestTarget / Math.max(token.scale, 0.1))
    height: Math.max(drawnHeight, Theme.smallestTarget / Math.max(token.scale, 0.1))
    // The pin stands on its point, so its middle is a little above the spot that it marks. One with a face is round.
    x: token.x * unit - width / 2 + fan
    y: -token.y * unit - height / 2 - (token.face.visible ? 0 : 7) * token.scale - bounce
    z: (token.onTopUI ? 6000 : token.pulsing ? 4000 : 2000) - token.y
    scale: token.scale * (down ? 0.9 : 1)
    radius: Math.min(width, height) / 2
    transform: Scale { origin.y: (view.height + view.drawnHeight) / 2; yScale: 1 + view.token.stretch / view.token.scale }

    Item {
        anchors.centerIn: parent
        width: view.drawnWidth
        height: view.drawnHeight

        Art { anchors.fill: parent; address: view.token.sprite; sharpness: 1.25 }
        ImageView { anchors.fill: parent; model: view.token.face }
    }

    Connections {
        target: view.token
        function onHopped() { hop.restart() }
    }
    SequentialAnimation {
        id: hop

        NumberAnimation { target: view; property: "bounce"; to: 7; duration: 45; easing.type: Easing.OutQuad }
        NumberAnimation { target: view; property: "bounce"; to: 0; duration: 60; easing.type: Easing.InQuad }
    }
}
