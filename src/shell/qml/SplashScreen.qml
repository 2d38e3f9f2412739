import QtQuick
import Marvolt.Shell

// The boot scene: the emblem and the progress bar, and over them the promo.
Item {
    id: screen

    required property Splash scene
    readonly property VideoPlayerManager promo: scene.promo

    Emblem { y: 50 }
    ProgressBar {
        objectName: "Loader"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 800
        width: 380
        value: screen.scene.Loader.fillAmount
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 840
        text: "Setting up the board"
        size: 16
    }
    Rectangle {
        anchors.fill: parent
        visible: screen.promo.celebrityImage.visible || screen.promo.celebrityVideoPlayer.visible
        color: Theme.groundTop

        Blocker { anchors.fill: parent; opaque: true }
        ImageView { anchors.fill: parent; model: screen.promo.celebrityImage }
        VideoView { anchors.fill: parent; model: screen.promo.celebrityVideoPlayer }
    }
}
