import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Lobby
import Marvolt.Shell

// The field for a one-time code, with its message line and the buttons to confirm it and to ask for another.
ColumnLayout {
    id: entry

    required property InputModel code
    required property TextModel info
    required property ButtonModel resend
    required property string confirmName
    required property string resendName
    property string confirmText: "Verify"
    // Further fields, which come after the code.
    default property alias fields: further.data

    signal confirmed
    signal resent

    spacing: Theme.gap
    Layout.fillWidth: true

    Field {
        model: entry.code
        label: "One-time code"
        placeholder: "6 digits"
        digitsOnly: true
        maximumLength: 10
        onAccepted: entry.confirmed()
    }
    ColumnLayout { id: further; visible: children.length > 0; spacing: Theme.gap }
    InfoLine { model: entry.info }
    PushButton { objectName: entry.confirmName; text: entry.confirmText; onClicked: entry.confirmed() }
    PushButton { objectName: entry.resendName; model: entry.resend; tone: Theme.secondary; onClicked: entry.resent() }
}
