import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Shell

// A labelled drop-down. Its entries are named "field:entry".
ColumnLayout {
    id: field

    required property DropdownModel model
    property string label
    // Shown before each entry, as "₹ " is before a fee.
    property string prefix
    // A drawing at the start of the box.
    property string art
    property color tint: Theme.text

    // The player has chosen another entry.
    signal changed

    function choose(index) {
        menu.active = false
        if (index === model.value || index < 0 || index >= model.options.length)
            return
        model.value = index
        changed()
    }

    visible: model.visible
    spacing: 6
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    onVisibleChanged: menu.active = false

    FormLabel {
        visible: text !== ""
        text: field.label
    }
    Tappable {
        id: box

        objectName: field.model.objectName
        text: field.model.options[field.model.value] ?? ""
        implicitHeight: Theme.fieldHeight
        radius: Theme.fieldRadius
        leftPadding: 14
        rightPadding: 12
        Accessible.role: Accessible.ComboBox
        Accessible.name: `${field.label} ${text}`
        Layout.fillWidth: true

        onClicked: menu.active = true
        Keys.onUpPressed: field.choose(field.model.value - 1)
        Keys.onDownPressed: field.choose(field.model.value + 1)

        background: Well { border.color: box.down || menu.active ? Theme.money : Theme.border }
        contentItem: RowLayout {
            spacing: 10

            Art {
                visible: field.art !== ""
                name: field.art
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
            }
            Heading {
                text: field.prefix + box.text
                size: Theme.nameSize
                color: field.tint
                Layout.fillWidth: true
            }
            Icon { icon: "expand_more"; size: 34; color: Theme.money }
        }

        // The open list lies on the stage itself, above whatever holds the field.
        Loader {
            id: menu

            active: false
            sourceComponent: Blocker {
                id: layer

                readonly property point corner: box.mapToItem(parent, 0, 0)

                parent: Theme.stage
                width: Theme.stageWidth
                height: Theme.stageHeight
                z: 1
                onTapped: menu.active = false
                Keys.onEscapePressed: menu.active = false
                Component.onCompleted: forceActiveFocus()

                // It opens below the box, or above it when only there all the entries fit, or more of them.
                Well {
                    readonly property real below: layer.height - layer.corner.y - box.height - 6 - Theme.gap
                    readonly property real above: layer.corner.y - 6 - Theme.gap
                    readonly property bool upward: entries.count * Theme.smallestTarget + 12 > below && above > below
                    // Whole entries only, so that none is cut at the edge.
                    readonly property int rows: Math.max(1, Math.min(entries.count,
                        Math.floor(((upward ? above : below) - 12) / Theme.smallestTarget)))

                    objectName: `${box.objectName}:list`
                    x: layer.corner.x
                    y: upward ? layer.corner.y - 6 - height : layer.corner.y + box.height + 6
                    width: box.width
                    height: rows * Theme.smallestTarget + 12
                    border.color: Theme.money

                    ListView {
                        id: entries

                        anchors { fill: parent; margins: 6 }
                        clip: true
                        cacheBuffer: 2000
                        boundsBehavior: Flickable.StopAtBounds
                        model: field.model.options
                        delegate: Tappable {
                            id: entry

                            required property int index
                            required property string modelData

                            objectName: `${box.objectName}:${modelData}`
                            text: field.prefix + modelData
                            width: entries.width
                            height: Theme.smallestTarget
                            leftPadding: 14
                            onClicked: field.choose(index)

                            background: Rectangle {
                                radius: 12
                                color: Theme.row
                                visible: entry.down || entry.visualFocus || entry.index === field.model.value
                            }
                            contentItem: Heading {
                                text: entry.text
                                size: Theme.nameSize
                                color: field.tint
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                    ScrollMark { flickable: entries }
                    // There are more entries further down.
                    Icon {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        visible: !entries.atYEnd
                        icon: "expand_more"
                        size: 30
                        color: Theme.money
                    }
                }
            }
        }
    }
}
