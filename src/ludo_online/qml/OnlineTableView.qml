import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Ludo
import Marvolt.LudoOnline
import Marvolt.Shell

// Both online tables: the shared table with the room and the prize in its bar, reactions, and the ways in.
Item {
    id: screen

    required property OnlineLudoTable scene
    readonly property Reactions reactions: scene.reactions
    readonly property bool joined: scene.txtroomcode.text !== ""
    readonly property bool waiting: scene.waitingRoom.JoinWaitScreen.visible
    readonly property real noticeTop: waiting && waitingRoom.item ? waitingRoom.item.noticeTop : view.noticeTop

    objectName: "onlineTable"

    JungleTrim { visible: screen.joined && !screen.waiting && !view.over; animals: screen.scene.animals; vine: screen.scene.vine }

    LudoTableView {
        id: view

        table: screen.scene
        exitMessage: screen.waiting ? "The game has not started, so your entry amount comes back to you."
                   : table.panels[0].LeftImage.visible ? "You keep your place. Prizes are paid when the game ends."
                   : "You will give up your seat, and your entry amount with it."

        bar: [
            TableNote {
                caption: "Room Code"
                value: screen.scene.txtroomcode
                visible: screen.joined
                Layout.fillWidth: true
            },
            TableNote {
                caption: "Prize"
                value: screen.scene.txtRoomAmount
                visible: screen.joined
                art: "shell/trophy"
                unit: "₹"
                valueColor: Theme.money
                border.color: Theme.money
            }
        ]

        footer: Tappable {
            id: react

            objectName: "Action_Emoji_Open"
            text: "React"
            visible: screen.joined
            implicitWidth: 184
            implicitHeight: 62
            radius: 29
            onClicked: screen.reactions.Action_Emoji_Open()

            background: Plate {
                tone: Theme.secondary
                radius: react.radius
                sunk: react.down
                glossy: true

                Row {
                    anchors.centerIn: parent
                    spacing: 12

                    Art { name: "ludo_online/laugh-1"; width: 42; height: 42 }
                    Heading { anchors.verticalCenter: parent.verticalCenter; text: react.text; size: 22 }
                }
            }
        }

        ReactionLayer { visible: !view.over; reactions: screen.reactions }

        OnDemand {
            model: screen.reactions.EmojiUI
            ReactionPicker { reactions: screen.reactions; wanted: !view.over }
        }

        OnDemand {
            id: waitingRoom

            model: screen.scene.waitingRoom.JoinWaitScreen
            WaitingRoomPage { table: screen.scene }
        }

        OnDemand {
            model: screen.scene.JoinfaliedUI

            Dialog {
                model: screen.scene.JoinfaliedUI
                glyph: "event_seat"
                tone: Theme.red
                title: "Could not join the table"
                message: screen.scene.txtJoinfaliedInfo.text
                messageName: "txtJoinfaliedInfo"

                PushButton { objectName: "Action_Back"; text: "Home"; glyph: "home"; onClicked: screen.scene.Action_Back() }
            }
        }
    }
}
