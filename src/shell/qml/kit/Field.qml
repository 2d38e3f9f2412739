import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Marvolt.Engine
import Marvolt.Shell

// A labelled text field, kept in step with its model. Enter raises `accepted`.
ColumnLayout {
    id: field

    required property InputModel model
    property string label
    property string placeholder
    property bool secret: false
    property bool invalid: false
    property bool digitsOnly: false
    property alias maximumLength: input.maximumLength
    readonly property alias input: input

    signal accepted

    visible: model.visible
    spacing: 6
    Layout.fillWidth: true

    FormLabel {
        visible: text !== ""
        text: field.label
    }
    T.TextField {
        id: input

        objectName: field.model.objectName
        text: field.model.text
        enabled: field.model.interactable
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        validator: field.digitsOnly ? digits : null
        inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        maximumLength: 200
        selectByMouse: true
        implicitWidth: 120
        implicitHeight: Theme.fieldHeight
        leftPadding: 20
        rightPadding: 20
        verticalAlignment: TextInput.AlignVCenter
        color: enabled ? Theme.text : Theme.muted
        selectionColor: Theme.secondary.base
        selectedTextColor: Theme.text
        font { family: Theme.bodyFont; pixelSize: Theme.inputSize }
        Accessible.name: field.label || field.placeholder
        Layout.fillWidth: true

        onTextEdited: field.model.text = text
        onAccepted: field.accepted()

        // It does not blink, so that a screen left alone draws nothing.
        cursorDelegate: Rectangle {
            width: 2
            visible: input.activeFocus
            color: Theme.money
        }
        background: Well {
            opacity: input.enabled ? 1 : 0.55
            border.color: field.invalid ? Theme.error : input.activeFocus ? Theme.money : Theme.border

            Body {
                anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                visible: input.text === ""
                text: field.placeholder
                size: Theme.inputSize
                color: Qt.alpha(Theme.muted, 0.6)
                wrapMode: Text.NoWrap
                verticalAlignment: Text.AlignVCenter
            }
        }

        RegularExpressionValidator {
            id: digits

            regularExpression: /[0-9]*/
        }
    }
}
