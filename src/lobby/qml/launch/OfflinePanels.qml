import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The sheets that start a free game on this device.
Item {
    id: panels

    required property OfflineLauncher launcher

    anchors.fill: parent

    OnDemand {
        model: panels.launcher.AIColorUI

        Sheet {
            model: panels.launcher.AIColorUI
            title: "Vs Computer"
            closeName: "Action_AIClor_Close"
            onClosed: panels.launcher.Action_AIClor_Close()

            FormLabel { text: "Players"; Layout.bottomMargin: -10 }
            SeatChoice { operation: "chooseSeats"; seats: panels.launcher.seats; onPicked: count => panels.launcher.chooseSeats(count) }
            ColorChoice { toggles: panels.launcher.AIColorToggle }
            PushButton { objectName: "Action_AIColor_OK"; text: "Play"; Layout.topMargin: 8; onClicked: panels.launcher.Action_AIColor_OK() }
        }
    }
    OnDemand {
        model: panels.launcher.UIPlayerSelection

        Sheet {
            model: panels.launcher.UIPlayerSelection
            title: "Pass & Play"
            closeName: "Action_BackToMain"
            onClosed: panels.launcher.Action_BackToMain()

            FormLabel { text: "How many are playing?" }
            SeatChoice { operation: "Action_SelectPlayers"; onPicked: count => panels.launcher.Action_SelectPlayers(count) }
            Lead { text: "Everyone takes their turn on this device."; size: 16; Layout.bottomMargin: 8 }
        }
    }
    OnDemand {
        model: panels.launcher.UIColorSelection

        Sheet {
            model: panels.launcher.UIColorSelection
            title: "Pass & Play"
            closeName: "Action_BackToMain"
            onClosed: panels.launcher.Action_BackToMain()

            FormLabel { text: "The first player's colour" }
            RowLayout {
                spacing: Theme.gap

                Repeater {
                    model: 4

                    ColorTile {
                        objectName: `Action_Select_Color:${index}`
                        implicitHeight: 124
                        ticked: false
                        onClicked: panels.launcher.Action_Select_Color(index)
                    }
                }
            }
            Lead { text: "Tap a colour to start the game."; size: 16; Layout.bottomMargin: 8 }
        }
    }
}
