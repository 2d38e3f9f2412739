import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Shell

// The message line of a form. It takes no room while it is empty.
RowLayout {
    id: line

    required property TextModel model
    property bool isError: true
    readonly property color tint: isError ? Theme.error : Theme.money

    visible: model.visible && model.text !== ""
    spacing: 8
    Layout.fillWidth: true

    Icon {
        icon: line.isError ? "error" : "info"
        size: 22
        color: line.tint
        Layout.alignment: Qt.AlignTop
    }
    Body {
        model: line.model
        size: 16
        color: line.tint
        maximumLineCount: 4
        Layout.fillWidth: true
    }
}
