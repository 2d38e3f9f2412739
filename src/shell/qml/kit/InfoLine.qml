import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Shell

// The message line of a form. It takes no room while it is empty. A refusal looks the same on every form; only a
// message that says so is news that something went well.
RowLayout {
    id: line

    required property TextModel model
    property bool isError: (model as MessageModel)?.refusal ?? true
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
