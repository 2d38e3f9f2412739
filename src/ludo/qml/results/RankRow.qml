import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Ludo
import Marvolt.Shell

// One player in the finishing order: the picture, the name and an amount.
Well {
    id: row

    required property ImageModel picture
    required property TextModel name
    required property TextModel amount
    property bool first: false
    property alias placeholder: avatar.placeholder
    // Shown before the amount.
    property string sign
    readonly property string readout: name.text

    implicitHeight: 80
    radius: Theme.buttonRadius
    color: first ? Theme.row : Theme.field
    border.color: first ? Theme.money : Theme.border
    Layout.fillWidth: true

    RowLayout {
        anchors { fill: parent; leftMargin: 10; rightMargin: Theme.gap }
        spacing: 12

        Avatar { id: avatar; model: row.picture; size: 60; ring: row.first ? Theme.money : Theme.secondary.light }
        Heading { model: row.name; size: 22; Layout.fillWidth: true }
        Art { name: "shell/trophy"; visible: row.first; Layout.preferredWidth: 48; Layout.preferredHeight: 46 }
        Heading {
            readonly property string readout: row.amount.text

            model: row.amount
            text: row.sign + readout
            visible: readout !== ""
            size: Theme.amountSize
            color: row.sign === "−" ? Theme.error : readout === "0" ? Theme.muted : Theme.money
        }
    }
}
