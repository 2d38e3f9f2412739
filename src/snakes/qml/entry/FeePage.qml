import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Snakes

// The choice of an entry fee, under the rules in brief.
Page {
    id: page

    required property SelectPriceScreen screen
    readonly property int fee: Number(screen.priceDropDownList.options[screen.priceDropDownList.value])

    model: screen.canvas
    objectName: "SelectPriceScreen"
    title: "Snake & Ladder"
    backName: "OnCloseButtonClick"
    onBack: screen.OnCloseButtonClick()

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap; topMargin: 0; bottomMargin: Theme.sheetMargin }
        spacing: Theme.gap

        Plate {
            tone: Theme.green
            rim: Qt.alpha("white", 0.4)
            Layout.fillWidth: true
            Layout.fillHeight: true

            Art {
                anchors { fill: parent; margins: 14; bottomMargin: 52 }
                name: "lobby/mode-snakes"
            }
            Heading {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                text: "Climb, slide and race to 100"
                size: 24
            }
        }
        RowLayout {
            spacing: 10
            Layout.fillHeight: false

            Repeater {
                model: [{ art: "shell/die-6", rule: "Roll a 1 or a 6\nto start" },
                        { art: "snakes/ladder-3-24", rule: "Ladders, sixes and\ncaptures roll again" },
                        { art: "shell/trophy", rule: "Bring both pawns\nto 100 to win" }]

                Plate {
                    id: tile

                    required property var modelData

                    implicitHeight: 130
                    radius: Theme.buttonRadius
                    Layout.fillWidth: true

                    Art { x: (parent.width - width) / 2; y: 12; width: 58; height: 58; name: tile.modelData.art }
                    Caption { y: 76; width: parent.width; text: tile.modelData.rule; horizontalAlignment: Text.AlignHCenter }
                }
            }
        }
        Plate {
            implicitHeight: form.implicitHeight + 44
            Layout.fillWidth: true

            ColumnLayout {
                id: form

                x: 20
                y: 20
                width: parent.width - 40
                spacing: Theme.gap

                RowLayout {
                    spacing: 12

                    Icon { icon: "account_balance_wallet"; size: 32; color: Theme.money }
                    Heading { model: page.screen.MainBalanceText; size: Theme.amountSize; Layout.fillWidth: true }
                }
                RowLayout {
                    spacing: Theme.gap

                    DropdownField {
                        model: page.screen.priceDropDownList
                        label: "Entry fee"
                        prefix: Theme.rupee
                        art: "shell/coin"
                        tint: Theme.money
                    }
                    ColumnLayout {
                        spacing: 6
                        Layout.preferredWidth: 1

                        FormLabel { text: "The winner takes" }
                        AmountChip { art: "shell/trophy"; amount: 2 * page.fee; Layout.fillWidth: true }
                    }
                }
                InfoLine { model: page.screen.infoText }
            }
        }
        PushButton { objectName: "joinGameButtonClick"; text: "Join"; onClicked: page.screen.joinGameButtonClick() }
    }
}
