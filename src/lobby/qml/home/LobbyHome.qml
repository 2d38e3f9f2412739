import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The lobby itself. Its children are the `NavButton`s of the bottom bar.
Page {
    id: home

    required property TitleScreen lobby
    // The name of the operation behind the Snakes and Ladders card.
    required property string snakesName
    default property alias navigation: bar.data

    signal snakesChosen

    model: lobby.LobbyUI

    LobbyHeader { lobby: home.lobby }
    Heading { x: 18; y: 96; text: "Choose a game"; size: 22; color: "#E4DDFF" }
    Rectangle {
        anchors { right: parent.right; rightMargin: Theme.gap }
        y: 95
        width: online.width + 30
        height: 30
        visible: count.text !== ""
        radius: 15
        color: Theme.field

        Row {
            id: online

            anchors.centerIn: parent
            spacing: 4

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                radius: 8
                color: Theme.success
                border { color: Theme.green.lip; width: 3 }
            }
            Body { id: count; model: home.lobby.socket.txtOnlinePlayerCount; leftPadding: 3; size: Theme.captionSize; font.bold: true }
            Body { text: count.text === "1" ? "player online" : "players online"; size: Theme.captionSize; font.bold: true }
        }
    }
    Flow {
        x: Theme.gap
        y: 140
        width: 508
        spacing: Theme.gap

        GameCard {
            id: classic

            objectName: "Action_Open_Random_Money:PlayWithMoney"
            text: "Play Online"
            note: "Classic Ludo, 2 or 4 players"
            art: "shell/hero"
            artSize: Qt.size(240, 172)
            tone: Theme.blue
            wide: true
            wordsY: 16
            titleSize: 38
            height: 188
            onClicked: home.lobby.publicTables.Action_Open_Random_Money("PlayWithMoney")

            Plate {
                x: 22
                y: 104
                width: 164
                height: 60
                radius: Theme.buttonRadius
                tone: Theme.primary
                glossy: true
                sunk: classic.down

                Heading { anchors.centerIn: parent; text: "Play now"; size: 22; color: Theme.primary.label }
            }
        }
        GameCard {
            objectName: "Action_Open_Random_Money:QuickMatch"
            text: "Quick Ludo"
            note: "Short, fast matches"
            art: "lobby/mode-quick"
            tone: Theme.orange
            onClicked: home.lobby.publicTables.Action_Open_Random_Money("QuickMatch")
        }
        GameCard {
            objectName: "Action_Private_Open"
            text: "Private Table"
            note: "Play with a room code"
            art: "lobby/mode-private"
            tone: Theme.pink
            onClicked: home.lobby.privateTables.Action_Private_Open()
        }
        GameCard {
            objectName: home.snakesName
            text: "Snake & Ladder"
            note: "Climb, slide and race to 100"
            art: "lobby/mode-snakes"
            artSize: Qt.size(212, 121)
            tone: Theme.green
            wide: true
            height: 136
            onClicked: home.snakesChosen()
        }
        GameCard {
            objectName: "Action_AIColor_Open"
            text: "Vs Computer"
            note: "Practise for free"
            art: "lobby/mode-computer"
            tone: Theme.teal
            onClicked: home.lobby.offline.Action_AIColor_Open()
        }
        GameCard {
            objectName: "Action_SelectMode:1"
            text: "Pass & Play"
            note: "Share one phone"
            art: "lobby/mode-pass-and-play"
            tone: Theme.secondary
            enabled: home.lobby.offline.UILevelSelection.visible
            onClicked: home.lobby.offline.Action_SelectMode(1)
        }
    }
    Rectangle {
        x: -1
        y: 867
        width: parent.width + 2
        height: 130
        radius: 28
        border { color: Theme.border; width: 1.5 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.groundMiddle }
            GradientStop { position: 0.7; color: Theme.groundTop }
        }

        RowLayout { id: bar; x: 10; y: 5; width: parent.width - 20; spacing: 0 }
    }
}
