import QtQuick
import Marvolt.Engine
import Marvolt.Shell

// What sheets and dialogs share: the scrim, which blocks what lies under it, and the fade.
Item {
    id: modal

    // Either this, or set `shown`.
    property NodeModel model: null
    property bool shown: model?.visible ?? false
    // Runs from 0 to 1 as it opens.
    property real reveal: 0

    objectName: model?.objectName ?? ""
    anchors.fill: parent
    visible: shown
    opacity: Math.min(1, 0.3 + reveal)

    NumberAnimation on reveal { from: 0; to: 1; duration: 180; easing.type: Easing.OutCubic; running: modal.shown }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        Blocker { anchors.fill: parent }
    }
}
