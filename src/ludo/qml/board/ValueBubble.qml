import QtQuick
import Marvolt.Engine
import Marvolt.Ludo
import Marvolt.Shell

// The value chooser: a bubble over the token with a button for each die.
Item {
    id: view

    required property ValueChooser chooser
    required property real unit
    // The middle of the board.
    required property point middle
    readonly property PanelModel panel: chooser.ValueSelectionPanel
    readonly property point tip: Qt.point(middle.x + panel.x * unit, middle.y - panel.y * unit)

    visible: panel.visible

    Rectangle {
        x: view.tip.x - width / 2
        y: bubble.y + bubble.height - height / 2 - 3
        width: 18
        height: 18
        rotation: 45
        color: Theme.money
        antialiasing: true
    }
    Well {
        id: bubble

        objectName: view.panel.objectName
        x: view.tip.x + view.chooser.valueSelectionContainer.x * view.unit - width / 2
        y: view.tip.y - view.chooser.valueSelectionContainer.y * view.unit - height - 12
        width: view.chooser.containerWidth * view.unit
        height: 78
        radius: Theme.cardRadius
        border { color: Theme.money; width: 2.5 }

        MouseArea { anchors.fill: parent }
        Row {
            anchors.centerIn: parent
            spacing: 6

            Repeater {
                model: view.chooser.dbuttons

                PushButton {
                    required property ButtonModel modelData

                    objectName: `Action_DButton_Move:${text}`
                    model: modelData
                    width: Theme.smallestTarget
                    height: Theme.smallestTarget + Theme.lip
                    radius: Theme.fieldRadius
                    labelSize: Theme.titleSize

                    Cue { name: `usable:${parent.text}` }
                }
            }
        }
    }
}
