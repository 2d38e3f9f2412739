import QtQuick
import Marvolt.Shell

// The line above a field or a group of controls.
Caption {
    size: 16
    font.bold: true
}
