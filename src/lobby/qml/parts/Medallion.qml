import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// A large glyph on a disc, which heads a form.
Item {
    id: medallion

    property string glyph
    property QtObject tone: Theme.secondary

    implicitWidth: 220
    implicitHeight: 156
    Layout.alignment: Qt.AlignHCenter

    Rectangle { anchors.centerIn: parent; width: 152; height: 152; radius: 76; color: Qt.alpha(medallion.tone.light, 0.16) }
    Plate {
        anchors.centerIn: parent
        width: 116
        height: 120
        radius: 58
        tone: medallion.tone
        rim: Qt.alpha("white", 0.4)

        Icon { anchors.centerIn: parent; icon: medallion.glyph; size: 62; color: medallion.tone.label }
    }
    Art { name: "lobby/sparkle"; x: 6; y: 24; width: 22; height: 22 }
    Art { name: "lobby/sparkle"; x: 196; y: 108; width: 16; height: 16 }
}
