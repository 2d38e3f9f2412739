import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Shell

// The look of the loading overlay and of the scene's spinner.
Modal {
    id: overlay

    required property TextModel message
    property TextModel extra: null

    Well {
        anchors.centerIn: parent
        width: overlay.extra?.visible ? 440 : Math.max(240, Math.min(440, heading.implicitWidth + 64))
        height: column.implicitHeight + 56
        radius: Theme.cardRadius

        ColumnLayout {
            id: column

            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 14

            Spinner { Layout.alignment: Qt.AlignHCenter; Layout.preferredHeight: 34 }
            Heading {
                id: heading

                model: overlay.message
                size: 22
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            Caption {
                model: overlay.extra
                visible: overlay.extra?.visible ?? false
                size: 16
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
        }
    }
}
