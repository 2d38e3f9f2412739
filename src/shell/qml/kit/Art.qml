import QtQuick
import Marvolt.Shell

// A drawing, rendered for the size at which it is shown. Give it a width and a height.
Image {
    // "ludo/token-blue" is src/ludo/art/token-blue.svg.
    property string name
    // Raise it for a drawing that is scaled up while it is shown; lower it for a large, soft one.
    property real sharpness: 1
    property url address: name ? `qrc:/art/${name}.svg` : ""
    // The first rendering is done away from the main thread, so that a screen full of drawings opens without a
    // hitch. Later ones, such as a die's next face, are there in the same frame: a drawing must not blink.
    property bool shown: false

    source: width > 0 && height > 0 ? address : ""
    sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale * sharpness), Math.ceil(height * Theme.pixelScale * sharpness))
    fillMode: Image.PreserveAspectFit
    asynchronous: !shown
    onStatusChanged: shown = shown || status === Image.Ready
}
