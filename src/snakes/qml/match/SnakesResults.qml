import QtQuick
import QtQuick.Layouts
import Marvolt.Ludo
import Marvolt.Shell
import Marvolt.Snakes

// A win under its trophy, or a loss with both players; then the rematch and the way home.
Modal {
    id: view

    required property WinLostUI results
    readonly property bool won: results.WinnerUI.visible

    model: results.canvas
    objectName: won ? "WinnerUI" : "LostUI"

    Loader {
        anchors.fill: parent
        active: view.results.WinParticle.visible
        sourceComponent: Celebration { card: resultCard; Component.onCompleted: burst() }
    }
    ResultCard {
        id: resultCard

        y: view.won ? 310 : 170
        scale: 0.9 + 0.1 * view.reveal
        title: view.won ? "You Win!" : "Game Over"
        rim: view.won ? Theme.money : Theme.secondary.light
        roomLine: view.won ? view.results.roomCodeText : view.results.LostroomCodeText
        homeButton { objectName: "OnClickBtnHome"; tone: Theme.secondary; enabled: view.results.gameEnded }
        onHome: view.results.OnClickBtnHome()
        choices: [
            InfoLine { model: view.results.noteText; isError: false },
            PushButton {
                objectName: "OnClickBtnRematch"
                text: "Rematch"
                glyph: "replay"
                enabled: view.results.gameEnded
                onClicked: view.results.OnClickBtnRematch()
            }
        ]

        Well {
            readonly property bool hasPrize: view.results.winAmountText.text !== ""

            visible: view.won
            implicitHeight: 108
            radius: Theme.cardRadius
            border.width: 0
            Layout.fillWidth: true

            Row {
                anchors.centerIn: parent
                visible: parent.hasPrize
                spacing: Theme.gap

                Art { anchors.verticalCenter: parent.verticalCenter; name: "shell/coin"; width: 68; height: 68 }
                Heading { text: view.results.winAmountText.text; size: 64; color: Theme.money }
            }
            Heading { anchors.centerIn: parent; visible: !parent.hasPrize; text: "Well played!"; color: Theme.money }
        }
        Heading {
            model: view.results.winningAmountText
            visible: text !== ""
            size: 21
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.topMargin: 6
        }
        Heading { visible: !view.won; text: "Better luck next time"; size: 22; color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
        RankRow {
            visible: !view.won
            first: true
            picture: view.results.winnerImage
            placeholder: "shell/avatar-2"
            name: view.results.WinuserNameText
            amount: view.results.winAmountText
            sign: "+"
        }
        RankRow {
            visible: !view.won
            picture: view.results.LosserImage
            name: view.results.userNameText
            amount: view.results.LostAmountText
            sign: "−"
        }
    }
}
