import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Shell
import Marvolt.Snakes

// The two players face to face while the second is awaited. Its children go at the bottom.
Page {
    id: page

    required property MatchMackingScreen screen
    property string waitingText
    // Nothing is being waited for any more.
    property bool halted: false
    default property alias extras: footer.data

    component Contender: Plate {
        id: contender

        required property ImageModel picture
        required property TextModel name
        property string placeholder

        width: 216
        height: 236
        rim: Qt.alpha("white", 0.4)

        Avatar {
            x: (parent.width - size) / 2
            y: 26
            size: 136
            model: contender.picture
            placeholder: contender.placeholder
            ring: Theme.text

            Well {
                anchors.fill: parent
                visible: contender.name.text === ""
                radius: width / 2
                border.width: 6

                Heading { anchors.centerIn: parent; text: "?"; size: 76; color: Theme.muted }
            }
        }
        Heading {
            x: 14
            y: 178
            width: parent.width - 28
            model: contender.name
            size: 26
            horizontalAlignment: Text.AlignHCenter
        }
    }

    model: screen.canvas
    objectName: "MatchMackingScreen"
    backName: !screen.paired && screen.isRoomJoinTimeAvailable ? "OnBackButtonClicked" : ""
    onBack: screen.OnBackButtonClicked()

    content: [
        Art { name: "shell/rays"; y: -136; width: 540; height: 960; sharpness: 0.6 },
        Art { name: "lobby/mode-snakes"; x: 120; y: 6; width: 300; height: 171 },
        Contender {
            x: Theme.gap
            y: 204
            tone: Theme.blue
            picture: page.screen.Player1Profile
            name: page.screen.Player1Name
            placeholder: "shell/avatar-1"
        },
        Contender {
            x: page.width - width - Theme.gap
            y: 204
            tone: page.screen.paired ? Theme.red : Theme.panel
            picture: page.screen.Player2Profile
            name: page.screen.Player2Name
            placeholder: "shell/avatar-2"
        },
        Plate {
            x: (page.width - width) / 2
            y: 256
            width: 92
            height: 96
            radius: 46
            tone: Theme.primary
            glossy: true

            Heading { anchors.centerIn: parent; text: "VS"; size: 38; color: Theme.primary.label }
        },
        ColumnLayout {
            x: Theme.gap
            y: 464
            width: page.width - 2 * Theme.gap
            spacing: Theme.sheetMargin

            RowLayout {
                spacing: Theme.gap

                AmountChip { caption: "Entry fee"; amount: page.screen.fee; Layout.fillWidth: true }
                AmountChip { caption: "Prize"; art: "shell/trophy"; amount: 2 * page.screen.fee; Layout.fillWidth: true }
            }
            ColumnLayout {
                visible: !page.halted
                spacing: 12

                Spinner { Layout.alignment: Qt.AlignHCenter; Layout.preferredHeight: 34 }
                Heading {
                    text: page.screen.paired ? "Setting up the board" : page.waitingText
                    size: 24
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
                Well {
                    implicitWidth: 184
                    implicitHeight: 64
                    radius: 32
                    Layout.alignment: Qt.AlignHCenter

                    Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; icon: "schedule"; size: 32; color: Theme.money }
                    Heading { x: 68; anchors.verticalCenter: parent.verticalCenter; model: page.screen.TimerText; color: Theme.money }
                }
            }
        },
        ColumnLayout {
            id: footer

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.sheetMargin }
            spacing: Theme.gap

            Caption {
                text: "Your entry fee is taken only when the match begins."
                size: 16
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
        },
        Item {
            y: -parent.y
            width: page.width
            height: page.height

            OnDemand {
                model: page.screen.ExitUI

                YesNoDialog {
                    model: page.screen.ExitUI
                    title: "Stop waiting?"
                    message: "You have not paid anything yet."
                    yesName: "OnExitYesButtonClicked"
                    noName: "OnExitNoButtonClicked"
                    onYes: page.screen.OnExitYesButtonClicked()
                    onNo: page.screen.OnExitNoButtonClicked()
                }
            }
        }
    ]
}
