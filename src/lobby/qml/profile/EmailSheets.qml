import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The address to verify, and the code that was mailed to it.
Item {
    id: sheets

    required property EmailVerification email

    anchors.fill: parent

    OnDemand {
        model: sheets.email.VerifyEmailUI

        Sheet {
            model: sheets.email.VerifyEmailUI
            title: "Verify e-mail"
            closeName: "Action_Email_Veri_Close"
            onClosed: sheets.email.Action_Email_Veri_Close()

            Lead { text: "We will mail a one-time code to this address." }
            Field { model: sheets.email.inpVerifyEmail; label: "E-mail"; onAccepted: sheets.email.Action_Verify_Email() }
            InfoLine { model: sheets.email.txtVerifyemailInfo }
            PushButton { objectName: "Action_Verify_Email"; text: "Send code"; onClicked: sheets.email.Action_Verify_Email() }
        }
    }
    OnDemand {
        model: sheets.email.emailOtpUI

        Sheet {
            model: sheets.email.emailOtpUI
            title: "Check your inbox"
            closeName: sheets.email.EmailCloseButton.visible ? "closeCodePanel" : ""
            onClosed: sheets.email.closeCodePanel()

            Medallion { glyph: "mail"; tone: Theme.teal }
            CodeEntry {
                code: sheets.email.inpOtpEmail
                info: sheets.email.txtVerifyemaiOTPInfo
                resend: sheets.email.EmailResendOtpTimer
                confirmName: "Action_Verify_Email_Otp"
                resendName: "Action_Resent_Verify_Email"
                onConfirmed: sheets.email.Action_Verify_Email_Otp()
                onResent: sheets.email.Action_Resent_Verify_Email()
            }
            LinkButton {
                objectName: "Action_Skip_Email_Verification"
                model: sheets.email.EmailSkipButton
                text: "Skip for now"
                Layout.alignment: Qt.AlignHCenter
                onClicked: sheets.email.Action_Skip_Email_Verification()
            }
        }
    }
}
