import QtQuick
import QtQuick.Layouts
import Marvolt.Platform
import Marvolt.Shell

// The desktop's stand-in for a screen of the phone or of an outside service. Its buttons are "choose:Choice".
Sheet {
    id: view

    required property SystemSheet sheet

    objectName: "systemSheet"
    shown: sheet.visible
    title: sheet.title
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: sheet.dismiss()

    Well {
        implicitHeight: 44
        border.color: Theme.money
        Layout.fillWidth: true

        RowLayout {
            anchors { fill: parent; leftMargin: 14; rightMargin: 14 }

            Icon { icon: "info"; size: 22; color: Theme.money }
            Caption { text: view.sheet.badge; color: Theme.money; maximumLineCount: 1; Layout.fillWidth: true }
        }
    }
    Body { objectName: "systemSheetText"; text: view.sheet.body; Layout.fillWidth: true }
    Repeater {
        model: view.sheet.choices

        PushButton {
            required property int index
            required property string modelData

            objectName: `choose:${modelData}`
            text: modelData
            tone: index === 0 ? Theme.primary : Theme.secondary
            onClicked: view.sheet.choose(modelData)
        }
    }
}
