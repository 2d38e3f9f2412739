import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The way to a new password: the number, the code with the password, and the word that it worked.
Item {
    id: pages

    required property PasswordFlows flow

    anchors.fill: parent

    OnApproach {
        model: pages.flow.ForgotUI

        FormPage {
            model: pages.flow.ForgotUI
            title: "Forgot password"
            glyph: "lock_open"
            tone: Theme.orange
            lead: "Enter your mobile number and we will send you a code to set a new password."
            backName: "Action_ForgotClose"
            onBack: pages.flow.Action_ForgotClose()

            Field {
                model: pages.flow.inpforgotMobileNo
                label: "Mobile number"
                placeholder: "Digits only"
                digitsOnly: true
                onAccepted: if (send.enabled) pages.flow.Action_Forgot_SentOTP()
            }
            InfoLine { model: pages.flow.txtforgotinfo }
            InfoLine { model: pages.flow.txtOTPinfo }
            PushButton {
                id: send

                objectName: "Action_Forgot_SentOTP"
                model: pages.flow.SendForgotOtpButton
                text: "Send code"
                onClicked: pages.flow.Action_Forgot_SentOTP()
            }
        }
    }
    OnDemand {
        model: pages.flow.ForgotChangePasswordUI

        FormPage {
            model: pages.flow.ForgotChangePasswordUI
            title: "New password"
            glyph: "vpn_key"
            tone: Theme.orange
            lead: pages.flow.txtOTPinfo.text
            backName: "Action_CloseChangePassOtp"
            onBack: pages.flow.Action_CloseChangePassOtp()

            CodeEntry {
                id: entry

                code: pages.flow.inpForgotOtp
                info: pages.flow.FogotChangePassInfotext
                resend: pages.flow.Resendnotpresend
                confirmText: "Set password"
                confirmName: "Action_ChangePassOtp"
                resendName: "Action_ForgotOtp_Resend"
                onConfirmed: pages.flow.Action_ChangePassOtp()
                onResent: pages.flow.Action_ForgotOtp_Resend()

                Field { model: pages.flow.ForgotinpCPNewPws1; label: "New password"; secret: true; onAccepted: entry.confirmed() }
                Field { model: pages.flow.ForgotinpCPNewPws2; label: "Repeat it"; secret: true; onAccepted: entry.confirmed() }
            }
        }
    }
    OnApproach {
        model: pages.flow.FOrgotSuccessUI

        Page {
            model: pages.flow.FOrgotSuccessUI

            ColumnLayout {
                x: 48
                y: 260
                width: parent.width - 96
                spacing: Theme.gap

                Medallion { glyph: "check"; tone: Theme.green }
                Heading { text: "All set"; Layout.alignment: Qt.AlignHCenter }
                Lead { model: pages.flow.ForgotSuccessMsg; Layout.bottomMargin: Theme.gap }
                PushButton { objectName: "Action_OK_ForgotSuccess"; text: "Back to login"; onClicked: pages.flow.Action_OK_ForgotSuccess() }
            }
        }
    }
}
