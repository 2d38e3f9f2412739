import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The mobile number, and then the code that was sent to it.
Item {
    id: pages

    required property LoginFlow login
    required property PasswordFlows passwords

    anchors.fill: parent

    OnApproach {
        model: pages.login.loginUi

        FormPage {
            model: pages.login.loginUi
            title: "Login"
            glyph: "smartphone"
            tone: Theme.blue
            lead: "Welcome back! Enter your mobile number and we will send you a one-time code."
            backName: "AA_Hide_LoginUI"
            onBack: pages.login.AA_Hide_LoginUI()

            Field {
                model: pages.login.inpEnterMobileNo
                label: "Mobile number"
                placeholder: "Digits only"
                digitsOnly: true
                invalid: pages.login.MessageLogin.text !== ""
                onAccepted: pages.login.AA_LoginButtonClick()
            }
            InfoLine { model: pages.login.MessageLogin }
            PushButton { objectName: "AA_LoginButtonClick"; text: "Send code"; onClicked: pages.login.AA_LoginButtonClick() }
            LinkButton {
                objectName: "Action_ForgotOpen"
                text: "Forgot password?"
                Layout.alignment: Qt.AlignHCenter
                onClicked: pages.passwords.Action_ForgotOpen()
            }
        }
    }
    OnApproach {
        model: pages.login.LoginOtpUI

        FormPage {
            model: pages.login.LoginOtpUI
            title: "Enter your code"
            glyph: "sms"
            tone: Theme.green
            lead: "We have sent a one-time code to your mobile number."
            backName: "AA_LoginOTP_Close"
            onBack: pages.login.AA_LoginOTP_Close()

            CodeEntry {
                code: pages.login.inpLoginOtp
                info: pages.login.messageOtp
                resend: pages.login.btnResend
                confirmName: "AA_Login_Otp_Ok"
                resendName: "AA_Login_Otp_Resend"
                onConfirmed: pages.login.AA_Login_Otp_Ok()
                onResent: pages.login.AA_Login_Otp_Resend()
            }
        }
    }
}
