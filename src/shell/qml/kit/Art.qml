import QtQuick
import Marvolt.Shell

// A drawing, rendered for the size at which it is shown. Give it a width and a height.
Image {
    // "ludo/token-blue" is src/ludo/art/token-blue.svg.
    property string name
    // Raise it for a drawing that is scaled up while it is shown; lower it for a large, soft one.
    property real sharpness: 1
    property url address: name ? `qrc:/art/${name}.svg` : ""

    source: width > 0 && height > 0 ? address : ""
    sourceSize: Qt.size(Math.ceil(width * Theme.pixelScale * sharpness), Math.ceil(height * Theme.pixelScale * sharpness))
    fillMode: Image.PreserveAspectFit
}
