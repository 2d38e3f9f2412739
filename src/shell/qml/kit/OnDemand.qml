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
    onNeededChanged: active = active || needed
    Component.onCompleted: active = needed
}
