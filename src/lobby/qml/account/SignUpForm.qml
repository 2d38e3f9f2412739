import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Lobby
import Marvolt.Shell

// The form for a new account, which the normal and the Facebook sign-up share.
Page {
    id: page

    required property PlayerProfile profile
    required property InputModel name
    required property InputModel username
    required property InputModel email
    required property InputModel mobile
    required property InputModel referral
    required property ToggleModel terms
    required property TextModel info
    required property string submitName

    signal submitted

    Scroller {
        anchors.fill: parent
        spacing: 14

        Tappable {
            id: picture

            objectName: "Action_SelectProfile"
            text: "Choose a picture"
            implicitWidth: 132
            implicitHeight: 132
            radius: 66
            opacity: down ? 0.8 : 1
            Layout.alignment: Qt.AlignHCenter
            onClicked: page.profile.Action_SelectProfile()

            Avatar { model: page.profile.ProfilePics; size: picture.width }
            Plate {
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: -6 }
                width: 46
                height: 50
                radius: 23
                tone: Theme.secondary

                Icon { anchors.centerIn: parent; icon: "photo_camera"; size: 26 }
            }
        }
        Field { model: page.name; label: "Full name"; maximumLength: 40; onAccepted: page.submitted() }
        RowLayout {
            spacing: Theme.gap

            Field { model: page.username; label: "User name"; maximumLength: 40; Layout.preferredWidth: 1; onAccepted: page.submitted() }
            Field { model: page.mobile; label: "Mobile number"; digitsOnly: true; Layout.preferredWidth: 1; onAccepted: page.submitted() }
        }
        Field { model: page.email; label: "E-mail"; placeholder: "you@example.com"; onAccepted: page.submitted() }
        Field { model: page.referral; label: "Referral code"; placeholder: "If a friend gave you one"; onAccepted: page.submitted() }
        CheckRow { toggle: page.terms; text: "I accept the Terms & Conditions" }
        InfoLine { model: page.info }
        PushButton { objectName: page.submitName; text: "Create account"; onClicked: page.submitted() }
    }
}
