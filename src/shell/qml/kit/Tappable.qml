import QtQuick
import QtQuick.Templates as T
import Marvolt.Engine
import Marvolt.Shell

// The base of everything that can be tapped. Its `objectName` is the operation that it calls, with the argument
// after a colon; its `text` is also its accessible name.
T.AbstractButton {
    id: control

    // Optional: the model that hides, locks and labels it.
    property ButtonModel model: null
    property real radius: Theme.buttonRadius

    text: model?.text ?? ""
    visible: model?.visible ?? true
    enabled: model?.interactable ?? true
    focusPolicy: Qt.TabFocus
    Accessible.name: text
    Accessible.role: Accessible.Button

    onClicked: model?.click()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Rectangle {
        anchors { fill: parent; margins: -4 }
        visible: control.visualFocus
        radius: control.radius + 4
        color: "transparent"
        border { color: Theme.text; width: 2 }
    }
}
