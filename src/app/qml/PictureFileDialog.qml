import QtQuick
import QtQuick.Dialogs
import Marvolt.Platform

// The desktop's file dialog, standing in for the phone's image picker.
Item {
    id: host

    required property FileImagePicker picker

    Component.onCompleted: Qt.callLater(dialog.open)

    FileDialog {
        id: dialog

        title: host.picker.title
        currentFolder: host.picker.folder
        nameFilters: ["Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp)", "All files (*)"]
        onAccepted: Qt.callLater(host.picker.choose, selectedFile)
        onRejected: Qt.callLater(host.picker.cancel)
    }
}
