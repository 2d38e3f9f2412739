import QtQuick
import Marvolt.Platform
import Marvolt.Shell

// Plays a video model. The media libraries are loaded when it is first shown, not before.
Loader {
    id: view

    required property VideoPlayerModel model

    objectName: model.objectName
    visible: model.visible
    active: visible && model.url !== ""
    Component.onCompleted: setSource("VideoSurface.qml", { model: view.model })
    onStatusChanged: if (status === Loader.Error) model.reportError("Video playback is not installed")
}
