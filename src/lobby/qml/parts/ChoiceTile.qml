import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// One of a row of choices. Its children lie on it.
Tappable {
    id: tile

    property bool chosen: false
    // Off for a tile that acts at once.
    property bool ticked: true
    property QtObject tone: Theme.secondary
    readonly property bool lit: chosen || down
    readonly property string readout: chosen ? "on" : "off"

    implicitHeight: 82
    radius: Theme.fieldRadius
    Accessible.role: ticked ? Accessible.RadioButton : Accessible.Button
    Accessible.checked: chosen
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    background: Well {
        border { color: tile.lit ? Theme.money : Theme.border; width: tile.lit ? 3 : 1.5 }
        gradient: Gradient {
            GradientStop { position: 0; color: tile.lit ? Qt.darker(tile.tone.base, 1.15) : Theme.field }
            GradientStop { position: 1; color: tile.lit ? tile.tone.lip : Theme.field }
        }

        Tick { anchors { top: parent.top; right: parent.right; margins: 7 } visible: tile.ticked; on: tile.chosen }
    }
}
