import QtQuick
import QtQuick.Layouts
import Marvolt.Shell

// A sum of money behind a drawing, with a caption over it if need be.
Well {
    id: chip

    property string art: "shell/coin"
    property string caption
    property string amount
    property string amountName

    implicitHeight: Theme.fieldHeight
    border.color: Theme.money

    RowLayout {
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        spacing: 10

        Art { name: chip.art; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
        ColumnLayout {
            spacing: -4

            Caption { visible: text !== ""; text: chip.caption }
            Heading {
                readonly property string readout: chip.amount

                objectName: chip.amountName
                text: Theme.rupees(chip.amount)
                size: Theme.amountSize
                color: Theme.money
                Layout.fillWidth: true
            }
        }
    }
}
