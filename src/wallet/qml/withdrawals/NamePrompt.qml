import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Wallet

// Asks for the name that winnings are paid out to, before the first withdrawal.
Sheet {
    id: sheet

    required property UpdateProfile prompt

    model: prompt.updateNameUI
    title: "Your full name"
    closeName: "OnCloseNameButtonClick"
    onClosed: prompt.OnCloseNameButtonClick()

    Body { text: "Winnings are paid out only to an account in your name. Please give it as your bank knows it."; Layout.fillWidth: true }
    Field {
        model: sheet.prompt.inpName
        label: "Full name"
        placeholder: "Asha Verma"
        maximumLength: 40
        onAccepted: sheet.prompt.OnUpdateNameButtonClick()
        Component.onCompleted: input.forceActiveFocus()
    }
    InfoLine { model: sheet.prompt.messageName }
    PushButton { objectName: "OnUpdateNameButtonClick"; text: "Save and continue"; onClicked: sheet.prompt.OnUpdateNameButtonClick() }
}
