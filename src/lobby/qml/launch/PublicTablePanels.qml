import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// The sheets for the classic and the quick table, and the notice of the playing hours.
Item {
    id: panels

    required property PublicTables tables

    anchors.fill: parent

    OnDemand {
        model: panels.tables.PlayWithMoneyUI

        TableSheet {
            model: panels.tables.PlayWithMoneyUI
            title: "Play Online"
            players: panels.tables.dropdownMoneyPlayer
            fee: panels.tables.dropdownMoneyAmount
            colors: panels.tables.MoneyColorToggles
            note: "Classic Ludo: bring all four tokens home."
            closeName: "Action_Close_Random_Money"
            confirmName: "Action_Join_Random_Money"
            onPlayersPicked: panels.tables.Action_A_Change_Public_PlayerBatAmount()
            onClosed: panels.tables.Action_Close_Random_Money()
            onConfirmed: panels.tables.Action_Join_Random_Money()
        }
    }
    OnDemand {
        model: panels.tables.QuickMatchUI

        TableSheet {
            model: panels.tables.QuickMatchUI
            title: "Quick Ludo"
            players: panels.tables.dropdownQuickPlayer
            fee: panels.tables.dropdownQuickAmount
            colors: panels.tables.QuickColorToggles
            note: "A short match, with two tokens each."
            closeName: "Action_Close_Quick_Money"
            confirmName: "Action_Quick_Random_Money"
            onClosed: panels.tables.Action_Close_Quick_Money()
            onConfirmed: panels.tables.Action_Quick_Random_Money()
        }
    }
    OnDemand {
        model: panels.tables.TimingUI

        Dialog {
            model: panels.tables.TimingUI
            glyph: "schedule"
            tone: Theme.blue
            title: "The tables are closed"
            message: "Online Ludo is open from 6 am to 3 am. Until then you can play against the computer."

            PushButton { objectName: "Action_Timing_Close"; text: "OK"; onClicked: panels.tables.Action_Timing_Close() }
        }
    }
}
