import QtQuick
import QtQuick.Layouts
import Marvolt.Ludo
import Marvolt.Shell

// Any Ludo table: the top bar, the four seats around the board, the bottom row, the results and the exit dialog.
// Its children lie over the table and under the results.
Item {
    id: view

    required property LudoTable table
    property string exitMessage
    // What follows the exit button in the top bar.
    property alias bar: barRow.data
    // What stands beside the skip button.
    property alias footer: footerRow.data
    // What is drawn on the board under the tokens, from the board's middle.
    property alias boardMarks: board.marks
    default property alias content: extras.data
    // Design units to one of the board's layout units.
    readonly property real unit: board.unit
    readonly property bool over: table.results.WinUI.visible || table.results.LossUI.visible
    // Notices appear over the top of the board, below the seats above it and above those below it.
    readonly property real noticeTop: board.y + 12

    width: Theme.stageWidth
    height: Theme.stageHeight

    RowLayout {
        id: barRow

        x: Theme.gap
        y: 12
        width: parent.width - 2 * Theme.gap
        visible: !view.over
        spacing: 12

        IconButton {
            objectName: "Action_Open_Exit"
            glyph: "logout"
            text: "Leave the game"
            onClicked: view.table.Action_Open_Exit()
        }
    }
    LudoBoard { id: board; x: 18; y: 220; table: view.table }
    Item {
        visible: !view.over

        Repeater {
            model: view.table.seats

            SeatPanel {
                required property int index
                required property LudoSeat modelData

                seat: modelData
                panel: view.table.panels[index]
                aboveBoard: index === 1 || index === 2
                x: index < 2 ? 12 : view.width - width - 12
                y: aboveBoard ? board.y - 20 - height : board.y + board.height + 26
                // A rolling die swells over the panel beside it.
                z: inTurn ? 1 : 0
            }
        }
    }
    RowLayout {
        id: footerRow

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        visible: !view.over
        spacing: Theme.gap

        PushButton {
            objectName: "Action_Skip"
            model: view.table.SkipButton
            text: "Skip turn"
            glyph: "skip_next"
            tone: Theme.secondary
            radius: 29
        }
    }
    OnDemand {
        model: view.table.chooser.ValueSelectionPanel

        ValueBubble {
            chooser: view.table.chooser
            unit: view.unit
            middle: Qt.point(board.x + board.width / 2, board.y + board.height / 2)
        }
    }
    Item { id: extras; anchors.fill: parent }

    OnDemand {
        model: view.table.results.WinUI

        LudoWinPanel { table: view.table }
    }
    OnDemand {
        model: view.table.results.LossUI

        LudoLossPanel { table: view.table }
    }
    OnDemand {
        model: view.table.ExitUI

        Dialog {
            model: view.table.ExitUI
            glyph: "logout"
            tone: Theme.red
            title: "Leave the game?"
            message: view.exitMessage

            PushButton { objectName: "Action_Close_Exit"; text: "Keep playing"; onClicked: view.table.Action_Close_Exit() }
            PushButton { objectName: "Action_Exit_Yes"; text: "Leave"; tone: Theme.secondary; onClicked: view.table.Action_Exit_Yes() }
        }
    }
}
