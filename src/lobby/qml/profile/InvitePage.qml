import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The player's referral code, to copy or to share.
Page {
    id: page

    required property TitleScreen lobby

    model: lobby.outreach.ReferUI
    title: "Invite friends"
    backName: "Action_ReferUI_Close"
    onBack: lobby.outreach.Action_ReferUI_Close()

    Scroller {
        anchors.fill: parent

        Art { name: "shell/hero"; Layout.preferredWidth: 366; Layout.preferredHeight: 288; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 24 }
        Heading { text: "Ludo is better with friends"; size: 28; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 12 }
        Lead { text: "You get a cash bonus of " + Theme.rupees(1) + " for every friend who signs up with your code."; Layout.bottomMargin: 12 }
        CodeBox {
            objectName: "Action_RoomClick"
            code: page.lobby.profile.txtmyrefercode
            label: "Your invite code"
            onClicked: page.lobby.outreach.Action_RoomClick()
        }
        PushButton { objectName: "Action_ShareReferCode"; text: "Share"; glyph: "share"; onClicked: page.lobby.outreach.Action_ShareReferCode() }
    }
}
