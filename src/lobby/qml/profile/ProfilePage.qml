import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Lobby
import Marvolt.Shell

// The player's picture, figures and details.
Page {
    id: page

    required property TitleScreen lobby
    readonly property PlayerProfile profile: lobby.profile

    // A field with the button that sends what was typed.
    component Editable: RowLayout {
        id: editable

        required property InputModel model
        required property string label
        required property string operation

        signal edited

        spacing: 10

        Field { model: editable.model; label: editable.label; onAccepted: editable.edited() }
        IconButton {
            objectName: editable.operation
            text: `Save ${editable.label}`
            glyph: "save"
            Layout.alignment: Qt.AlignBottom
            onClicked: editable.edited()
        }
    }

    component Verified: RowLayout {
        id: mark

        required property NodeModel model
        required property string text

        objectName: model.objectName
        visible: model.visible
        Layout.topMargin: -6

        Icon { icon: "check_circle"; size: 20; color: Theme.success }
        Caption { text: mark.text; color: Theme.success }
    }

    model: profile.ProfileUI
    title: "Profile"
    backName: "Action_Profile_Close"
    onBack: profile.Action_Profile_Close()

    Scroller {
        anchors.fill: parent
        spacing: 14

        RowLayout {
            spacing: 20

            Avatar { model: page.profile.ProfileImage; size: 124 }
            ColumnLayout {
                spacing: 10

                Heading { model: page.profile.txtfullname; size: 28; Layout.fillWidth: true }
                PushButton {
                    objectName: "OnAvatarSelectionButtonClick"
                    text: "Change avatar"
                    glyph: "face"
                    tone: Theme.secondary
                    onClicked: page.profile.OnAvatarSelectionButtonClick()
                }
            }
        }
        RowLayout {
            spacing: Theme.gap

            Figure { label: "Games played"; value: page.profile.txtTotalMatch }
            Figure { label: "Games won"; value: page.profile.txtTotalWinMatch }
        }
        Editable { model: page.profile.inpusername; label: "User name"; operation: "OnNameEdit"; onEdited: page.profile.OnNameEdit() }
        Field { model: page.profile.inpprofileMobile; label: "Mobile number" }
        Verified { model: page.profile.imgMobileVerfied; text: "Your number is verified" }
        Editable { model: page.profile.inpprofileEmail; label: "E-mail"; operation: "OnEmailEdit"; onEdited: page.profile.OnEmailEdit() }
        Verified { model: page.profile.imgEmailVerified; text: "Your address is verified" }
        InfoLine { model: page.profile.txtEmailVerifed; isError: false; Layout.topMargin: -6 }
        MenuRow {
            objectName: "Action_Email_Veri_Open"
            visible: page.profile.imgEditEmail.visible
            text: "Verify e-mail"
            glyph: "mail"
            tone: Theme.teal
            onClicked: page.lobby.email.Action_Email_Veri_Open()
        }
        MenuRow {
            objectName: "Action_Open_ChangePws"
            model: page.lobby.passwords.btnchangepws
            text: "Change password"
            glyph: "lock"
            tone: Theme.orange
            onClicked: page.lobby.passwords.Action_Open_ChangePws()
        }
    }
}
