import QtQuick
import QtQuick.Layouts
import Marvolt.Shell

// A raised button with a label, and perhaps a glyph before it.
Tappable {
    id: button

    property QtObject tone: Theme.primary
    property string glyph
    property int labelSize: tone === Theme.primary ? Theme.buttonSize : 22
    readonly property QtObject shownTone: enabled ? tone : Theme.disabled

    implicitWidth: label.implicitWidth + (glyph ? 40 : 0) + 56
    implicitHeight: tone === Theme.primary ? Theme.buttonHeight : 62
    Layout.fillWidth: true

    background: Plate {
        tone: button.shownTone
        radius: button.radius
        sunk: button.down
        glossy: button.enabled

        Row {
            anchors.centerIn: parent
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.glyph !== ""
                icon: button.glyph
                size: button.labelSize + 4
                color: button.shownTone.label
            }
            Heading {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - (button.glyph ? 56 : 20))
                text: button.text
                font.family: Theme.fontFor(button.text, text, Theme.displayFont)
                size: button.labelSize
                color: button.shownTone.label
            }
        }
    }
}
