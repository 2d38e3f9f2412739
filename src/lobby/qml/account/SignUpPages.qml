import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// The two sign-up forms, and the code that follows either.
Item {
    id: pages

    required property SignUpFlow flow
    required property PlayerProfile profile

    anchors.fill: parent

    OnApproach {
        model: pages.flow.SignupUI

        SignUpForm {
            model: pages.flow.SignupUI
            title: "Sign up"
            profile: pages.profile
            name: pages.flow.inpsignname
            username: pages.flow.inpsignusername
            email: pages.flow.inpsignnemail
            mobile: pages.flow.inpmobile
            referral: pages.flow.inprefcode
            terms: pages.flow.tglSinupT_C
            info: pages.flow.txtsignupinfo
            backName: "Action_SignupClose"
            submitName: "Action_SignUp"
            onBack: pages.flow.Action_SignupClose()
            onSubmitted: pages.flow.Action_SignUp()
        }
    }
    OnApproach {
        model: pages.flow.FacbookSignUpUI

        SignUpForm {
            model: pages.flow.FacbookSignUpUI
            title: "Sign up with Facebook"
            profile: pages.profile
            name: pages.flow.inpfbname
            username: pages.flow.inpfbusername
            email: pages.flow.inpfbemail
            mobile: pages.flow.inpfbphone
            referral: pages.flow.inpfbrefcode
            terms: pages.flow.tglFBSinupT_C
            info: pages.flow.txtfbsignupinfo
            backName: "Action_FBSignUpClose"
            submitName: "Action_FB_Signup"
            onBack: pages.flow.Action_FBSignUpClose()
            onSubmitted: pages.flow.Action_FB_Signup()
        }
    }
    OnApproach {
        model: pages.flow.OtpUI

        FormPage {
            model: pages.flow.OtpUI
            title: "Confirm your number"
            glyph: "sms"
            tone: Theme.green
            lead: "Almost there! Enter the code from our text message."
            backName: "Action_OtpClose"
            onBack: pages.flow.Action_OtpClose()

            CodeEntry {
                code: pages.flow.inpOtp
                info: pages.flow.txtOptinfo
                resend: pages.flow.btnotpresend
                confirmName: "Action_Otp_Ok"
                resendName: "Action_Otp_Resend"
                onConfirmed: pages.flow.Action_Otp_Ok()
                onResent: pages.flow.Action_Otp_Resend()
            }
        }
    }
}
