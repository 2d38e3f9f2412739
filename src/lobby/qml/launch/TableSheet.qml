import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Lobby
import Marvolt.Shell

// The choices for a paid table: players, fee and colour.
Sheet {
    id: sheet

    required property DropdownModel players
    required property DropdownModel fee
    required property var colors
    required property string confirmName
    property string confirmText: "Join table"
    property string note
    // What the server had against it.
    property string complaint

    signal playersPicked
    signal confirmed

    RowLayout {
        spacing: Theme.gap

        DropdownField { model: sheet.players; label: "Players"; art: "shell/avatar-1"; onChanged: sheet.playersPicked() }
        DropdownField { model: sheet.fee; label: "Entry fee"; art: "shell/coin"; prefix: Theme.rupee; tint: Theme.money }
    }
    ColorChoice { toggles: sheet.colors }
    Lead { text: sheet.note; size: 16; Layout.topMargin: 4 }
    Lead { objectName: "txtCreatedRoomInfo"; visible: text !== ""; text: sheet.complaint; size: 16; color: Theme.error }
    PushButton { objectName: sheet.confirmName; text: sheet.confirmText; onClicked: sheet.confirmed() }
}
