import QtQuick
import QtQuick.Layouts
import Marvolt.Ludo
import Marvolt.Shell

// The offline table: the shared table, with the mode and the turn in its bar and the hints on its board.
LudoTableView {
    id: screen

    required property OfflineGameManager scene

    objectName: "offlineTable"
    table: scene
    exitMessage: "This game will not be saved."

    bar: TableNote {
        caption: screen.scene.txtMode.text
        value: screen.scene.txtTurn
        art: "shell/die-cube"
        Layout.fillWidth: true
    }
    boardMarks: Repeater {
        model: screen.scene.hint.Lrs

        HintCurve {
            required property CurvedLineRenderer modelData

            line: modelData
            unit: screen.unit
            die: screen.scene.hint.die
            tone: Theme.playerTones[screen.scene.panels[screen.scene.hint.seat].colour]
        }
    }
}
