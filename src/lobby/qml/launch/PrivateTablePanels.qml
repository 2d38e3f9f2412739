import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The sheets that create, share and join a private table. Each takes the place of the one before it.
Item {
    id: panels

    required property PrivateTables tables

    anchors.fill: parent

    OnDemand {
        model: panels.tables.PrivateRoomUI

        Sheet {
            model: panels.tables.PrivateRoomUI
            shown: model.visible && !panels.tables.PvtCreateUI.visible && !panels.tables.PvtJoinUI.visible
            title: "Private Table"
            closeName: "Action_Private_Close"
            onClosed: panels.tables.Action_Private_Close()

            Art { name: "lobby/mode-private"; Layout.preferredWidth: 240; Layout.preferredHeight: 120; Layout.alignment: Qt.AlignHCenter }
            MenuRow {
                objectName: "Action_Pvt_Create_Open"
                text: "Create a table"
                note: "Get a room code to share with friends"
                glyph: "add"
                tone: Theme.pink
                onClicked: panels.tables.Action_Pvt_Create_Open()
            }
            MenuRow {
                objectName: "Action_Pvt_Join_Open"
                text: "Join a table"
                note: "Enter the code that a friend gave you"
                glyph: "vpn_key"
                tone: Theme.teal
                onClicked: panels.tables.Action_Pvt_Join_Open()
            }
        }
    }
    OnDemand {
        model: panels.tables.PvtCreateUI

        TableSheet {
            model: panels.tables.PvtCreateUI
            shown: model.visible && !panels.tables.CreatedRoomUI.visible
            title: "Create a table"
            players: panels.tables.dropdownCreatePlayer
            fee: panels.tables.dropdownCreateAmount
            colors: panels.tables.CreateColorToggles
            note: "Everyone who joins pays the same fee."
            complaint: panels.tables.txtCreatedRoomInfo.text
            closeName: "Action_Pvt_Create_Close"
            confirmName: "Action_Create_Room"
            confirmText: "Create table"
            onPlayersPicked: panels.tables.Action_A_Change_Private_PlayerBatAmount()
            onClosed: panels.tables.Action_Pvt_Create_Close()
            onConfirmed: panels.tables.Action_Create_Room()
        }
    }
    OnDemand {
        model: panels.tables.CreatedRoomUI

        Sheet {
            model: panels.tables.CreatedRoomUI
            title: "Your table is ready"
            closeName: "Action_Created_Room_Close"
            onClosed: panels.tables.Action_Created_Room_Close()

            Lead { text: "Give this code to your friends, then take your seat." }
            CodeBox {
                objectName: "Action_Created_RoomClick"
                code: panels.tables.txtCreatedRoomCode
                label: "Room code"
                onClicked: panels.tables.Action_Created_RoomClick()
            }
            PushButton {
                objectName: "Action_Created_RoomShare"
                text: "Share"
                glyph: "share"
                tone: Theme.secondary
                onClicked: panels.tables.Action_Created_RoomShare()
            }
            PushButton { objectName: "Action_Created_JoinRoom"; text: "Join table"; onClicked: panels.tables.Action_Created_JoinRoom() }
        }
    }
    OnDemand {
        model: panels.tables.PvtJoinUI

        Sheet {
            model: panels.tables.PvtJoinUI
            title: "Join a table"
            closeName: "Action_Pvt_Join_Close"
            onClosed: panels.tables.Action_Pvt_Join_Close()

            Field {
                model: panels.tables.inpjoinroom
                label: "Room code"
                placeholder: "The code from your friend"
                onAccepted: panels.tables.Action_Pvt_Join_Room()
            }
            ColorChoice { toggles: panels.tables.PvtJoinColorToggle }
            PushButton {
                objectName: "Action_Pvt_Join_Room"
                text: "Join table"
                Layout.topMargin: 8
                onClicked: panels.tables.Action_Pvt_Join_Room()
            }
        }
    }
}
