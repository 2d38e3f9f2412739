import QtQuick
import Marvolt.Lobby
import Marvolt.Shell
import Marvolt.Wallet

// The five withdrawal forms.
Item {
    id: forms

    required property Withdrawals withdrawals
    required property Balances balances
    readonly property Withdrawals w: withdrawals

    anchors.fill: parent

    OnDemand {
        model: forms.w.WithdrwalBankUI

        WithdrawalForm {
            model: forms.w.WithdrwalBankUI
            title: "Bank transfer"
            closeName: "Action_Close_Bank_With"
            fields: [
                { model: forms.w.inpacconntno, label: "Account number", digits: true, length: 18 },
                { model: forms.w.inpConfirmAcconntNo, label: "Account number again", digits: true, length: 18 },
                { model: forms.w.inpifsccode, label: "IFSC code", placeholder: "SBIN0001234", length: 11 }
            ]
            amount: forms.w.inpbankamount
            info: forms.w.txtWithrawaBankInfo
            submit: forms.balances.Bank_withDrawalButton
            requestName: "Action_Withdrwal_Bank_Requrest"
            onClosed: forms.w.Action_Close_Bank_With()
            onRequested: forms.w.Action_Withdrwal_Bank_Requrest()
        }
    }
    OnDemand {
        model: forms.w.WithdrwalUpiUI

        WithdrawalForm {
            model: forms.w.WithdrwalUpiUI
            title: "UPI"
            closeName: "Action_Close_UPI_With"
            fields: [{ model: forms.w.inpUpiid, label: "UPI id", placeholder: "name@bank" }]
            amount: forms.w.inpUpiamount
            info: forms.w.txtWithrawaUpiInfo
            submit: forms.balances.UPI_withDrawalButton
            requestName: "Action_Withdrwal_UPI_Requrest"
            onClosed: forms.w.Action_Close_UPI_With()
            onRequested: forms.w.Action_Withdrwal_UPI_Requrest()
        }
    }
    OnDemand {
        model: forms.w.WithdrwalPaytmUI

        WithdrawalForm {
            model: forms.w.WithdrwalPaytmUI
            title: "Paytm"
            closeName: "Action_Close_Paytm_With"
            fields: [{ model: forms.w.inppaytmmonum, label: "Paytm mobile number", digits: true, length: 10 }]
            amount: forms.w.inppaytmamount
            info: forms.w.txtWithrawaPaytmInfo
            requestName: "Action_Withdrwal_Paytm_Requrest"
            onClosed: forms.w.Action_Close_Paytm_With()
            onRequested: forms.w.Action_Withdrwal_Paytm_Requrest()
        }
    }
    OnDemand {
        model: forms.w.WithdrwalPhonepayUI

        WithdrawalForm {
            model: forms.w.WithdrwalPhonepayUI
            title: "PhonePe"
            closeName: "Action_Close_Phonepay_With"
            fields: [
                { model: forms.w.inpphonepayMob, label: "Mobile number", digits: true, length: 10 },
                { model: forms.w.inpPhonepayUPI, label: "or UPI id", placeholder: "name@bank" }
            ]
            amount: forms.w.inpphonepayamount
            info: forms.w.txtWithdrealPhonepayInfo
            requestName: "Action_Withdrwal_PhonePay_Requrest"
            onClosed: forms.w.Action_Close_Phonepay_With()
            onRequested: forms.w.Action_Withdrwal_PhonePay_Requrest()
        }
    }
    OnDemand {
        model: forms.w.WithdrwalGooglepayUI

        WithdrawalForm {
            model: forms.w.WithdrwalGooglepayUI
            title: "Google Pay"
            closeName: "Action_Close_GooglePay_With"
            fields: [
                { model: forms.w.inpGooglepayMob, label: "Mobile number", digits: true, length: 10 },
                { model: forms.w.inpGooglepayUPI, label: "or UPI id", placeholder: "name@bank" }
            ]
            amount: forms.w.inpGooglepayamount
            info: forms.w.txtWithdrealGooglepayInfo
            requestName: "Action_Withdrwal_GooglePay_Requrest"
            onClosed: forms.w.Action_Close_GooglePay_With()
            onRequested: forms.w.Action_Withdrwal_GooglePay_Requrest()
        }
    }
}
