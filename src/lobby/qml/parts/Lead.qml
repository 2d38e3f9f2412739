import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// The sentence that opens a form or a sheet.
Body {
    color: Theme.muted
    horizontalAlignment: Text.AlignHCenter
    Layout.fillWidth: true
}
