import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// The top of the lobby: the player, the balance and the settings.
Item {
    id: header

    required property TitleScreen lobby
    readonly property Balances balances: lobby.balances

    width: Theme.stageWidth
    height: 92

    Tappable {
        objectName: "Action_Profile_Open"
        text: "Profile"
        x: Theme.gap
        y: 15
        width: 198
        height: 64
        opacity: down ? 0.7 : 1
        onClicked: header.lobby.profile.Action_Profile_Open()

        Avatar { model: header.lobby.profile.ProfilePics; size: 62 }
        Caption { x: 72; y: 8; text: "Welcome back" }
        Heading { x: 72; y: 25; width: 126; model: header.lobby.profile.txtusername; size: text.length > 9 ? 19 : 24 }
    }
    Well {
        x: 222
        y: 16
        width: 230
        height: 60
        radius: 30

        Art { name: "shell/coin"; x: 10; y: 10; width: 40; height: 40 }
        Caption { x: 58; y: 7; text: "Total balance" }
        Heading { anchors.baseline: total.baseline; x: 58; text: "₹"; size: Theme.amountSize; color: Theme.money }
        Heading {
            id: total

            x: 76
            y: 24
            width: 96
            model: header.balances.txtTotalBalance
            size: text.length > 6 ? 19 : Theme.amountSize
            color: Theme.money
        }
        IconButton {
            objectName: "Action_AddWallete_Open"
            anchors.right: parent.right
            model: header.balances.storeBuild.addMoneyButton
            text: "Add money"
            glyph: "add"
            tone: Theme.primary
            radius: 28
            onClicked: header.balances.Action_AddWallete_Open()
        }
    }
    IconButton {
        objectName: "Action_Settings_Open"
        x: 468
        y: 16
        text: "Settings"
        glyph: "settings"
        onClicked: header.lobby.settings.Action_Settings_Open()
    }
}
