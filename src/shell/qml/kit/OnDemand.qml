import QtQuick
import Marvolt.Engine
import Marvolt.Shell

// Builds its one child the first time that the panel is shown, so that a scene with many panels opens quickly.
Loader {
    required property NodeModel model
    property bool needed: model.visible
    default property Component content

    anchors.fill: parent
    active: false
    sourceComponent: content
    // One that is up as its scene opens is built with the scene, over the following frames; one that is opened
    // later is there at once.
    asynchronous: true
    onNeededChanged: if (needed && !active) {
        asynchronous = false
        active = true
    }
    Component.onCompleted: active = needed
}
