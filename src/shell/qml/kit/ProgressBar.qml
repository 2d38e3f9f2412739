import QtQuick
import Marvolt.Shell

Well {
    id: bar

    // From 0 to 1.
    property real value

    implicitHeight: 26
    radius: height / 2
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        x: 4
        y: 4
        width: height + (bar.width - 8 - height) * Math.min(1, bar.value)
        height: bar.height - 8
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.primary.light }
            GradientStop { position: 1; color: Theme.primary.base }
        }
    }
}
