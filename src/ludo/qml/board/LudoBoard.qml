import QtQuick
import Marvolt.Ludo
import Marvolt.Shell

// The board in its frame, with the tokens on it.
Item {
    id: board

    required property LudoTable table
    property alias marks: markLayer.data
    readonly property real unit: width / table.boardSide
    readonly property var tokens: Array.from(table.seats).reduce((all, seat) => all.concat(Array.from(seat.tokens)), [])

    width: 504
    height: 504

    Plate {
        anchors { fill: parent; margins: -12; bottomMargin: -12 - Theme.lip }
        tone: Theme.primary

        Rectangle { anchors { fill: parent; margins: 5 } radius: 19; color: Theme.ink }
    }
    Art {
        objectName: "GameBoard"
        anchors.fill: parent
        name: "ludo/board"
        rotation: -board.table.GameBoard.rotation
    }
    // A tap on the bare board puts the value chooser away, in case it hides the token that the player wants.
    MouseArea { anchors.fill: parent; onClicked: board.table.chooser.close() }

    // Each of the layers has its origin in the middle of the board.
    Item { id: markLayer; anchors.centerIn: parent }
    Item {
        anchors.centerIn: parent

        Repeater {
            model: board.tokens

            TokenHalo { required property LudoToken modelData; token: modelData; unit: board.unit }
        }
        Repeater {
            model: board.tokens

            TokenView { required property LudoToken modelData; token: modelData; unit: board.unit }
        }
    }
    Repeater {
        model: board.table.panels

        Confetti {
            required property PlayerUI modelData
            readonly property int timesPlayed: modelData.HomeParticle.timesPlayed
            readonly property QtObject tone: Theme.playerTones[modelData.colour]

            anchors.centerIn: parent
            width: 280
            height: 280
            count: 48
            duration: 1250
            colors: [tone.base, Theme.money, tone.light, Theme.text, tone.lip]
            onTimesPlayedChanged: if (timesPlayed > 0) burst()
        }
    }
}
