import QtQuick
import Marvolt.Shell

// The wordmark over the hero picture: the upper part of the splash and title screens.
Item {
    implicitWidth: Theme.stageWidth
    implicitHeight: 680

    Art { name: "shell/rays"; width: 540; height: 960; sharpness: 0.6 }
    Art { name: "shell/wordmark"; x: 14; y: 56; width: 512; height: 149 }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 212
        text: "Ludo · Snakes & Ladders"
        size: 22
        color: "#E4DDFF"
    }
    Art { name: "shell/hero"; x: 23; y: 275; width: 494; height: 389 }
}
