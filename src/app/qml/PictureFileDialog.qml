import QtQuick
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Marvolt.Lobby
import Marvolt.Platform
import Marvolt.Shell

// The phone's image picker on the desktop: a sheet that walks the folders and lists the pictures in each.
Sheet {
    id: sheet

    required property FileImagePicker picker
    readonly property string path: decodeURIComponent(String(files.folder).replace(/^file:\/\//, ""))

    objectName: "picturePicker"
    shown: true
    title: picker.title
    closeName: "cancelPicture"
    onClosed: picker.cancel()

    FolderListModel {
        id: files

        folder: sheet.picker.folder
        nameFilters: ["*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp", "*.webp"]
        caseSensitive: false
        showDirsFirst: true
        showDotAndDotDot: false
        showHidden: false
    }

    RowLayout {
        spacing: 12

        IconButton {
            objectName: "folderUp"
            glyph: "arrow_upward"
            text: "Up a folder"
            enabled: String(files.parentFolder) !== ""
            onClicked: sheet.picker.folder = files.parentFolder
        }
        Caption { text: sheet.path; elide: Text.ElideMiddle; Layout.fillWidth: true }
    }
    Repeater {
        model: files

        MenuRow {
            required property string fileName
            required property url fileUrl
            required property bool fileIsDir

            objectName: "file:" + fileName
            text: fileName
            glyph: fileIsDir ? "folder" : "image"
            tone: fileIsDir ? Theme.secondary : Theme.teal
            onClicked: fileIsDir ? sheet.picker.folder = fileUrl : Qt.callLater(sheet.picker.choose, fileUrl)
        }
    }
    Lead {
        visible: files.status === FolderListModel.Ready && files.count === 0
        text: "There are no pictures or folders here."
    }
    PushButton { objectName: "cancelPictureButton"; text: "Cancel"; tone: Theme.secondary; onClicked: sheet.closed() }
}
