import QtQuick
import Marvolt.Shell

// Shows how far a list has been scrolled.
Rectangle {
    required property Flickable flickable

    parent: flickable
    x: flickable.width - 9
    y: (flickable.height - height) * Math.min(1, flickable.visibleArea.yPosition / Math.max(0.001, 1 - flickable.visibleArea.heightRatio))
    width: 5
    height: Math.max(32, flickable.height * flickable.visibleArea.heightRatio)
    radius: 3
    visible: flickable.contentHeight > flickable.height + 1
    color: Theme.border
}
