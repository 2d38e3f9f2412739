import QtQuick
import QtQuick.Layouts
import Marvolt.Ludo
import Marvolt.LudoOnline
import Marvolt.Shell

// The waiting room: the prize, a card for each seat, the room's terms and the time that is left.
Page {
    id: page

    required property OnlineLudoTable table
    readonly property WaitingRoom room: table.waitingRoom
    readonly property var seats: Array.from(room.cards).filter(card => card.Parent.visible)
    readonly property int free: seats.filter(card => card.txtname.text === "").length
    readonly property bool duel: seats.length === 2
    // The notices of who joined and of the start have a lane of their own between the prize and the seats.
    readonly property real noticeTop: y + contentTop + column.y + lane.y

    model: room.JoinWaitScreen
    title: "Waiting room"
    backName: "Action_Open_Exit"
    onBack: table.Action_Open_Exit()

    ColumnLayout {
        id: column

        anchors { fill: parent; margins: Theme.sheetMargin; topMargin: 0 }
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: page.duel ? 16 : 0

            Art {
                name: "shell/trophy"
                Layout.preferredWidth: page.duel ? 190 : 130
                Layout.preferredHeight: page.duel ? 181 : 124

                Art { anchors.centerIn: parent; z: -1; name: "shell/glory"; width: parent.width * 2; height: width; opacity: 0.8 }
            }

            Column {
                objectName: "prize"
                spacing: -6

                Heading { text: "Prize"; size: 24 }
                Heading { text: Theme.rupees(page.table.txtRoomAmount.text); size: 56; color: Theme.money }
            }
        }

        // Two notices high.
        Item { id: lane; Layout.fillWidth: true; Layout.preferredHeight: 100 }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Grid {
                anchors.centerIn: parent
                columns: 2
                spacing: Theme.gap

                Repeater {
                    model: page.room.cards

                    WaitingCard {
                        required property int index
                        required property JoinProfile modelData

                        objectName: `joinProfile:${page.table.seats[index].number}`
                        width: 238
                        height: page.duel ? 272 : 196
                        card: modelData
                        own: index === 0
                        tone: Theme.playerTones[page.table.panels[index].colour]
                    }
                }
            }

            Plate {
                anchors.centerIn: parent
                width: 64
                height: 68
                radius: 32
                tone: Theme.primary
                glossy: true

                Heading { anchors.centerIn: parent; text: "VS"; size: 26; color: Theme.primary.label }
            }
        }

        Well {
            implicitHeight: 84
            radius: Theme.cardRadius
            Layout.fillWidth: true

            RowLayout {
                anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                spacing: 10

                Spinner { Layout.preferredHeight: 34; scale: 0.8 }

                Heading {
                    text: page.free === 0 ? "Starting the game" : `Waiting for ${page.free} more`
                    size: 22
                    Layout.fillWidth: true
                }

                Heading { model: page.room.txtWaitJoinTime; color: Theme.money }
            }
        }

        Plate {
            implicitHeight: 116
            Layout.fillWidth: true

            GridLayout {
                anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.sheetMargin }
                columns: 2
                columnSpacing: 14

                Icon { icon: "meeting_room"; size: 32; color: Theme.muted }
                Heading { model: page.room.txtjoincode; size: 24; Layout.fillWidth: true }
                Art { name: "shell/coin"; Layout.preferredWidth: 32; Layout.preferredHeight: 32 }
                Heading { model: page.room.txtjoinamount; size: 24; Layout.fillWidth: true }
            }
        }
    }
}
