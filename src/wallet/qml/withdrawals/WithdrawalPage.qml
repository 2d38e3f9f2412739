import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell
import Marvolt.Wallet

// The withdrawal panel: the winnings that can be withdrawn, and the five ways to be paid.
Page {
    id: page

    required property Withdrawals withdrawals
    required property Balances balances

    model: withdrawals.WithdrwalUI
    title: "Withdraw"
    backName: "Action_Close_Withdrwal"
    onBack: withdrawals.Action_Close_Withdrwal()

    Scroller {
        anchors.fill: parent

        Plate {
            implicitHeight: 104
            tone: Theme.secondary
            Layout.fillWidth: true

            Art { anchors.verticalCenter: parent.verticalCenter; x: 22; name: "shell/trophy"; width: 64; height: 64 }
            Body { x: 104; y: 16; text: "Winnings you can withdraw"; size: 16 }
            Heading { x: 104; y: 42; width: parent.width - x - 16; text: Theme.rupees(page.balances.txtWinBalance.text); size: 36; color: Theme.primary.light; elide: Text.ElideRight }
        }
        FormLabel { text: "Choose how to be paid"; Layout.topMargin: 8 }
        MenuRow { objectName: "Action_Open_Bank_With"; visible: page.balances.BankingButton.visible; text: "Bank transfer"; note: "IMPS to your account"; glyph: "account_balance"; tone: Theme.primary; onClicked: page.withdrawals.Action_Open_Bank_With() }
        MenuRow { objectName: "Action_Open_UPI_With"; visible: page.balances.UPIButton.visible; text: "UPI"; note: "To your UPI id"; glyph: "qr_code_2"; onClicked: page.withdrawals.Action_Open_UPI_With() }
        MenuRow { objectName: "Action_Open_Paytm_With"; visible: page.balances.walletButton.visible; text: "Paytm"; note: "To your Paytm number"; glyph: "account_balance_wallet"; onClicked: page.withdrawals.Action_Open_Paytm_With() }
        MenuRow { objectName: "Action_Open_Phonepay_With"; visible: page.balances.walletButton.visible; text: "PhonePe"; note: "By mobile number or UPI id"; glyph: "smartphone"; onClicked: page.withdrawals.Action_Open_Phonepay_With() }
        MenuRow { objectName: "Action_Open_GooglePay_With"; visible: page.balances.walletButton.visible; text: "Google Pay"; note: "By mobile number or UPI id"; glyph: "payments"; onClicked: page.withdrawals.Action_Open_GooglePay_With() }
        Caption { text: "A request shows as pending under Withdrawals until it has been paid out. Only winnings can be withdrawn."; Layout.fillWidth: true; Layout.topMargin: 8 }
    }
}
