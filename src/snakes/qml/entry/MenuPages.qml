import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Snakes

// The screens of the earlier menu.
Item {
    id: pages

    required property SnakesLobbyScene scene

    component MenuPage: Page {
        id: page

        required property var screen
        default property alias choices: column.data

        model: screen.panel
        onBack: screen.OnClickBtnHome()
        content: ColumnLayout {
            id: column

            x: Theme.sheetMargin
            width: page.width - 2 * Theme.sheetMargin
            spacing: Theme.gap

            Art { name: "lobby/mode-snakes"; Layout.fillWidth: true; Layout.preferredHeight: 280; Layout.bottomMargin: 40 }
        }
    }

    OnDemand {
        model: pages.scene.mainMenu.panel

        MenuPage {
            screen: pages.scene.mainMenu
            title: "Choose a game"

            PushButton { objectName: "OnClickBtnSnD"; text: "Snake & Ladder"; onClicked: pages.scene.mainMenu.OnClickBtnSnD() }
            PushButton { objectName: "OnClickBtnLudo"; text: "Private room"; tone: Theme.secondary; onClicked: pages.scene.mainMenu.OnClickBtnLudo() }
        }
    }
    OnDemand {
        model: pages.scene.gameType.panel

        MenuPage {
            screen: pages.scene.gameType
            title: "Who will you play?"

            PushButton { objectName: "OnClickBtnOnlinePlayer"; text: "Anyone online"; onClicked: pages.scene.gameType.OnClickBtnOnlinePlayer() }
            PushButton { objectName: "OnClickBtnPlayWithFriend"; text: "A friend"; tone: Theme.secondary; onClicked: pages.scene.gameType.OnClickBtnPlayWithFriend() }
        }
    }
    OnDemand {
        model: pages.scene.createOrJoin.panel

        MenuPage {
            screen: pages.scene.createOrJoin
            title: "Play with a friend"
            backName: "OnClickBtnHome"

            PushButton { objectName: "OnClickBtnCreate"; text: "Create a room"; onClicked: pages.scene.createOrJoin.OnClickBtnCreate() }
            PushButton { objectName: "OnClickBtnJoin"; text: "Join a room"; tone: Theme.secondary; onClicked: pages.scene.createOrJoin.OnClickBtnJoin() }
        }
    }
    OnDemand {
        model: pages.scene.createRoom.panel

        MenuPage {
            id: create

            screen: pages.scene.createRoom
            title: "Create a room"
            backName: "OnClickBtnHome"

            Caption { visible: !create.screen.createButton.visible; text: "Give your friend this room code"; size: 16; Layout.alignment: Qt.AlignHCenter }
            Heading { model: create.screen.roomCodeText; size: Theme.nameSize; color: Theme.money; Layout.alignment: Qt.AlignHCenter }
            PushButton { objectName: "OnClickBtnCreateRoom"; model: create.screen.createButton; text: "Create"; onClicked: create.screen.OnClickBtnCreateRoom() }
            PushButton { objectName: "OnClickBtnStart"; model: create.screen.startButton; text: "Start"; onClicked: create.screen.OnClickBtnStart() }
        }
    }
    OnDemand {
        model: pages.scene.joinRoom.panel

        MenuPage {
            id: join

            screen: pages.scene.joinRoom
            title: "Join a room"
            backName: "OnClickBtnHome"

            Field { model: join.screen.roomCodeInput; label: "Room code"; onAccepted: join.screen.OnClickBtnJoinRoom() }
            PushButton { objectName: "OnClickBtnJoinRoom"; text: "Join"; onClicked: join.screen.OnClickBtnJoinRoom() }
        }
    }
    OnDemand {
        model: pages.scene.playOnline.panel

        MenuPage {
            screen: pages.scene.playOnline
            title: "Play online"

            PushButton { objectName: "SearchOnline"; text: "Find an opponent"; onClicked: pages.scene.playOnline.SearchOnline() }
        }
    }
}
