import QtQuick
import Marvolt.Engine
import Marvolt.Shell

// What an image model holds: its drawing or its loaded picture.
Item {
    id: view

    required property ImageModel model
    // Crops a loaded picture to a circle.
    property bool round: false
    // The drawing to show while the model holds nothing.
    property string placeholder

    objectName: model.objectName
    visible: model.visible

    Art {
        anchors.fill: parent
        visible: !view.model.hasPicture
        address: view.model.sprite.toString() || (view.placeholder && `qrc:/art/${view.placeholder}.svg`)
    }
    Loader {
        anchors.fill: parent
        active: view.model.hasPicture
        sourceComponent: PictureItem {
            picture: view.model.picture
            round: view.round
            textureSize: Qt.size(width * Math.max(1, Theme.pixelScale), height * Math.max(1, Theme.pixelScale))
        }
    }
}
