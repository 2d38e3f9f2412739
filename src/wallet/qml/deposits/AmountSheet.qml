import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Wallet

// The amount entry of a deposit, with the gateway that was chosen.
Sheet {
    id: sheet

    required property CashFree_PayU_UI deposits
    readonly property var gateways: ({ PayKun: "Card or net banking", UPI: "UPI", CashFree: "Wallets and more" })

    model: deposits.AddMoneyCanvas
    title: "Add money"
    closeName: "Close_AddMoney"
    onClosed: deposits.Close_AddMoney()

    Caption { text: "Paying by " + (sheet.gateways[sheet.deposits.paymentGetwayaName] ?? sheet.deposits.paymentGetwayaName); Layout.fillWidth: true }
    Field {
        id: amount

        model: sheet.deposits.addAmount
        label: "Amount in rupees"
        placeholder: "100"
        digitsOnly: true
        maximumLength: 7
        onAccepted: sheet.deposits.OnAddMoneyButtonClick()
        Component.onCompleted: input.forceActiveFocus()
    }
    RowLayout {
        spacing: 10

        Repeater {
            model: [100, 500, 1000, 2000]

            Tappable {
                id: chip

                required property int modelData
                // The amount in the field is this one, whether tapped or typed.
                readonly property bool chosen: sheet.deposits.addAmount.text === String(modelData)

                objectName: `amount:${modelData}`
                text: Theme.rupees(modelData)
                implicitHeight: Theme.smallestTarget
                radius: Theme.fieldRadius
                Accessible.checkable: true
                Accessible.checked: chosen
                Layout.fillWidth: true
                onClicked: sheet.deposits.addAmount.text = String(chip.modelData)

                background: Rectangle {
                    radius: Theme.fieldRadius
                    color: chip.chosen ? Theme.money : chip.down ? Theme.border : Theme.row
                    border { color: chip.chosen ? Theme.money : Theme.border; width: chip.chosen ? 2 : 1 }
                }
                contentItem: Heading {
                    text: chip.text
                    size: 20
                    color: chip.chosen ? Theme.primary.label : Theme.money
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
    InfoLine { model: sheet.deposits.message }
    PushButton { objectName: "OnAddMoneyButtonClick"; text: "Add money"; glyph: "add"; onClicked: sheet.deposits.OnAddMoneyButtonClick() }
}
