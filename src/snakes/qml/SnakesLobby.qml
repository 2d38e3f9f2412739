import QtQuick
import Marvolt.Shell
import Marvolt.Snakes

Item {
    id: lobby

    required property SnakesLobbyScene scene

    FeePage { screen: lobby.scene.fees }
    OnDemand {
        model: lobby.scene.matchmaking.canvas

        PairingPage {
            screen: lobby.scene.matchmaking
            title: "Snake & Ladder"
            waitingText: "Searching for an opponent"
        }
    }
    MenuPages { anchors.fill: parent; scene: lobby.scene }
}
