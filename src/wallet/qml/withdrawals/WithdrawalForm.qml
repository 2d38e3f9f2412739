import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Shell

// One withdrawal form: its fields, the amount, the answer and the request button. The five forms differ only
// by these.
Sheet {
    id: sheet

    // Each entry: {model, label, placeholder, digits, length}.
    required property var fields
    required property InputModel amount
    required property TextModel info
    required property string requestName
    property ButtonModel submit: null

    signal requested

    Repeater {
        model: sheet.fields

        Field {
            required property var modelData

            model: modelData.model
            label: modelData.label
            placeholder: modelData.placeholder ?? ""
            digitsOnly: modelData.digits ?? false
            maximumLength: modelData.length ?? 64
            onAccepted: sheet.requested()
        }
    }
    Field { model: sheet.amount; label: "Amount in rupees"; placeholder: "100"; digitsOnly: true; maximumLength: 7; onAccepted: sheet.requested() }
    InfoLine { model: sheet.info; isError: sheet.info.text !== "Withdrawal request placed successfully." }
    PushButton {
        objectName: sheet.requestName
        model: sheet.submit
        text: "Withdraw"
        glyph: "south"
        onClicked: sheet.requested()
    }
}
