import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// Every screen of a player who is not signed in yet.
Item {
    id: pages

    required property TitleScreen lobby

    anchors.fill: parent

    OnApproach {
        model: pages.lobby.TitleUI

        TitlePage { lobby: pages.lobby }
    }
    LoginPages { login: pages.lobby.login; passwords: pages.lobby.passwords }
    SignUpPages { flow: pages.lobby.signUp; profile: pages.lobby.profile }
    ForgotPasswordPages { flow: pages.lobby.passwords }
}
