import QtQuick
import QtQuick.Layouts
import Marvolt.Ludo
import Marvolt.Shell

// A win: the trophy over the card, with the prize or, where there is none, the winner.
Modal {
    id: panel

    required property LudoTable table
    readonly property WinLossScreen results: table.results
    readonly property PlayerUI winner: table.panels[0]
    readonly property bool hasPrize: results.txtwinprize.text !== ""
    readonly property int timesPlayed: results.WinParticle.timesPlayed

    model: results.WinUI
    onTimesPlayedChanged: celebration.burst()
    Component.onCompleted: if (timesPlayed > 0) celebration.burst()

    Celebration { id: celebration; card: card; trophy { objectName: "WinCoin"; address: panel.results.WinCoin.sprite } }
    ResultCard {
        id: card

        y: 366
        scale: 0.9 + 0.1 * panel.reveal
        title: panel.results.txtwinuserrank.text
        titleName: "txtwinuserrank"
        roomLine: panel.results.txtwinroomcode
        onHome: panel.table.Action_Back()

        Well {
            implicitHeight: 108
            radius: Theme.cardRadius
            border.width: 0
            Layout.fillWidth: true

            Row {
                anchors.centerIn: parent
                visible: panel.hasPrize
                spacing: Theme.gap

                Art { anchors.verticalCenter: parent.verticalCenter; name: "shell/coin"; width: 68; height: 68 }
                Heading { model: panel.results.txtwinprize; size: 64; color: Theme.money }
            }
            Row {
                anchors.centerIn: parent
                visible: !panel.hasPrize
                spacing: Theme.gap

                Avatar { model: panel.winner.ProfilePic; size: 80 }
                Column {
                    anchors.verticalCenter: parent.verticalCenter

                    Heading { text: "Well played!"; color: Theme.money }
                    Caption { text: panel.winner.txtPlayerName.text; size: Theme.nameSize }
                }
            }
        }
        Heading {
            model: panel.results.txtwinuseramount
            visible: text !== ""
            size: 21
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.topMargin: 6
        }
        Caption {
            visible: panel.results.txtwintotalwin.text !== ""
            text: `Won ${panel.results.txtwintotalwin.text} · Lost ${panel.results.txtwintotalloss.text}`
            size: Theme.bodySize
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
