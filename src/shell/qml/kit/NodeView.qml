import QtQuick
import Marvolt.Engine
import Marvolt.Shell

// Follows a node. The node's position is the middle of this item, in the coordinates of its parent.
Item {
    required property NodeModel model

    objectName: model.objectName
    x: model.x - width / 2
    y: model.y - height / 2
    visible: model.visible
    scale: model.scale
    rotation: model.rotation
    opacity: model.opacity
}
