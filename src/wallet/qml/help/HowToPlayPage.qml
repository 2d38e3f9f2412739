import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Wallet

// The tutorial video.
Page {
    id: page

    required property Howtovideo tutorial

    model: tutorial.HowToPlayUI
    title: "How to play"
    backName: "Action_HowToPlay_Close"
    onBack: tutorial.Action_HowToPlay_Close()

    Rectangle {
        anchors { fill: parent; margins: Theme.gap }
        radius: Theme.cardRadius
        color: Theme.field
        border { color: Theme.border; width: 1.5 }
        clip: true

        VideoView {
            anchors { fill: parent; margins: 2 }
            model: page.tutorial.videoPlayer
            opacity: page.tutorial.rawImage.visible ? 1 : 0
        }
        Column {
            anchors.centerIn: parent
            visible: !page.tutorial.rawImage.visible
            spacing: 12

            Spinner { anchors.horizontalCenter: parent.horizontalCenter; height: 34 }
            Caption { anchors.horizontalCenter: parent.horizontalCenter; text: "Getting the video ready…" }
        }
    }
}
