import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Snakes

Item {
    id: match

    required property SnakesMatchScene scene
    readonly property SnakesGameplayUI ui: scene.ui
    readonly property bool myTurn: ui.turnSeat === scene.state.mySeat
    readonly property bool choosing: scene.state.pawns[2 * scene.state.mySeat].offered || scene.state.pawns[2 * scene.state.mySeat + 1].offered

    objectName: "Gameplay_SnD"

    RowLayout {
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: 14

        IconButton {
            objectName: "OnClickBtnQuitGame"
            glyph: "exit_to_app"
            text: "Quit the match"
            onClicked: match.scene.quitting.OnClickBtnQuitGame()
        }
        Well {
            implicitHeight: Theme.fieldHeight
            Layout.fillWidth: true

            Caption { x: 20; y: 7; text: "Room Code" }
            Heading { x: 20; y: 23; width: parent.width - 40; model: match.ui.roomCodeText; size: Theme.amountSize }
        }
        AmountChip { implicitWidth: 194; caption: "Pot"; amount: match.ui.totalAmountText.text; amountName: "totalAmountText" }
    }
    SnakesBoard { x: 18; y: 106; board: match.scene.board; game: match.scene.state }
    ContenderCard { x: Theme.gap; y: 730; scene: match.scene; card: match.ui.firstCard; seat: 0 }
    ContenderCard { x: 278; y: 730; scene: match.scene; card: match.ui.secondCard; seat: 1 }
    RowLayout {
        x: Theme.gap
        y: 886
        width: parent.width - 2 * Theme.gap
        spacing: 14

        IconButton {
            objectName: "OnClickBtnHome"
            enabled: !match.ui.turn.gameEnded
            glyph: "home"
            text: "Give up and go home"
            onClicked: match.ui.OnClickBtnHome()
        }
        Well {
            id: hint

            readonly property bool urgent: match.ui.turn.canThrow || match.choosing

            implicitHeight: Theme.smallestTarget
            radius: height / 2
            border.color: urgent ? Theme.money : Theme.border
            Layout.fillWidth: true

            Heading {
                objectName: "turnHint"
                anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                text: match.ui.turn.gameEnded ? "The match is over"
                    : match.ui.turn.canThrow ? "Your turn: tap the die"
                    : match.choosing ? "Tap a glowing pawn"
                    : match.myTurn ? "Your turn"
                    : `${(match.ui.turnSeat === 0 ? match.ui.firstCard : match.ui.secondCard).playerNameText.text} is playing`
                size: Theme.nameSize
                color: hint.urgent ? Theme.money : Theme.muted
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    Dialog {
        model: match.ui.LoadingUI
        title: "Waiting for your opponent"

        Spinner { Layout.alignment: Qt.AlignHCenter; Layout.preferredHeight: 34 }
        PushButton { objectName: "OnClickBtnHome"; text: "Home"; glyph: "home"; tone: Theme.secondary; onClicked: match.ui.OnClickBtnHome() }
    }
    OnDemand {
        model: match.scene.results.canvas

        SnakesResults { results: match.scene.results }
    }
    OnDemand {
        model: match.scene.quitting.canvas

        YesNoDialog {
            model: match.scene.quitting.canvas
            objectName: "PlayerLeftCallback"
            title: "Quit the match?"
            message: match.ui.turn.gameEnded ? "Its result stands." : "Your opponent will win the pot."
            yesName: "OnYesButtonClick"
            noName: "OnNoButtonClick"
            onYes: match.scene.quitting.OnYesButtonClick()
            onNo: match.scene.quitting.OnNoButtonClick()
        }
    }
}
