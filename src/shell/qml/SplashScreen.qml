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
    // Every face of the app, drawn once out of sight while nothing else is going on, so that the lobby's first
    // frame does not wait for its fonts to be opened and their letters to be rendered.
    Repeater {
        model: [Theme.bodyFont, Theme.displayFont]

        Column {
            required property string modelData

            x: -width
            Repeater {
                model: [false, true]

                Body {
                    required property bool modelData

                    wrapMode: Text.NoWrap
                    text: " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~₹…"
                    font { family: parent.modelData; bold: modelData }
                }
            }
        }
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
