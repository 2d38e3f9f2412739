import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Shell

// What switches and check boxes share. A tap flips the model, then raises `switched`.
Tappable {
    required property ToggleModel toggle
    readonly property string readout: toggle.isOn ? "on" : "off"

    signal switched(bool isOn)

    objectName: toggle.objectName
    visible: toggle.visible
    implicitHeight: Math.max(Theme.smallestTarget, implicitContentHeight)
    opacity: !enabled ? 0.5 : down ? 0.8 : 1
    Accessible.role: Accessible.CheckBox
    Accessible.checked: toggle.isOn
    Layout.fillWidth: true

    onClicked: {
        toggle.isOn = !toggle.isOn
        switched(toggle.isOn)
    }
}
