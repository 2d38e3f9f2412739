import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell
import Marvolt.Wallet

// The ways to pay, in the add-money sheet. Each opens the amount entry with its gateway, or the deposit page.
ColumnLayout {
    id: options

    required property CashFree_PayU_UI deposits
    required property PaymentPages pages

    spacing: 10
    Layout.fillWidth: true
    Layout.topMargin: 8

    FormLabel { text: "Choose how to pay" }
    MenuRow { objectName: "Show_AddMoney:PayKun"; text: "Card or net banking"; note: "Up to " + Theme.rupees(10000) + " at a time"; glyph: "credit_card"; tone: Theme.primary; onClicked: options.deposits.Show_AddMoney("PayKun") }
    MenuRow { objectName: "Show_AddMoney:UPI"; text: "UPI"; note: "Pay from any UPI app"; glyph: "qr_code_2"; onClicked: options.deposits.Show_AddMoney("UPI") }
    MenuRow { objectName: "Show_AddMoney:CashFree"; text: "Wallets and more"; note: "Cards, wallets, net banking, UPI"; glyph: "account_balance_wallet"; onClicked: options.deposits.Show_AddMoney("CashFree") }
    MenuRow { objectName: "Action_OpenPaytm"; text: "Pay on the web page"; note: "In a secure page of Marvolt"; glyph: "language"; onClicked: options.pages.Action_OpenPaytm() }
}
