import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The first screen of a player who is not signed in.
Page {
    id: page

    required property TitleScreen lobby

    model: lobby.TitleUI

    Emblem {}
    Well {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: ways.top; bottomMargin: 12 }
        width: ways.width
        height: failure.height + 24
        visible: failure.model.text !== ""
        border.color: Theme.error

        InfoLine { id: failure; x: 14; y: 12; width: parent.width - 28; model: page.lobby.facebook.txtFbLoginFalied }
    }
    ColumnLayout {
        id: ways

        x: 48
        y: 692
        width: parent.width - 96
        spacing: Theme.gap

        PushButton { objectName: "AA_Show_LoginUI"; text: "Login"; implicitHeight: 72; onClicked: page.lobby.login.AA_Show_LoginUI() }
        PushButton {
            objectName: "Action_SignupOpen"
            text: "Sign up"
            tone: Theme.secondary
            onClicked: page.lobby.signUp.Action_SignupOpen()
        }
        PushButton {
            objectName: "Action_FbLogin"
            text: "Continue with Facebook"
            tone: Theme.blue
            onClicked: page.lobby.facebook.Action_FbLogin()
        }
    }
}
