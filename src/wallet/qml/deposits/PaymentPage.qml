import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Wallet

// A payment page, full screen, under its own toolbar. The web view is loaded only when a page is first opened,
// and a page that is closed lets go of it.
Item {
    id: page

    required property PaymentPages pages
    readonly property bool loading: view.item ? view.item.loading : view.status === Loader.Loading

    objectName: "webView"
    width: Theme.stageWidth
    height: Theme.stageHeight
    visible: pages.webView.visible

    Backdrop {}
    Blocker { anchors.fill: parent; opaque: true }

    Rectangle {
        id: toolbar

        width: parent.width
        height: 92
        color: Theme.sheetBottom

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: 12

            IconButton { objectName: "closePage"; glyph: "close"; text: "Close the page"; onClicked: page.pages.closePage() }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true

                Heading { objectName: "pageTitle"; text: (view.item?.title ?? "") !== "" ? view.item.title : "Payment"; size: Theme.nameSize; elide: Text.ElideRight; Layout.fillWidth: true }
                Caption { text: String(page.pages.address).replace(/^[a-z]+:\/\/([^/:]+).*$/, "$1"); elide: Text.ElideRight; Layout.fillWidth: true }
            }
            // Only over an encrypted connection; the page may have moved on from the address that opened it.
            Icon {
                objectName: "securePage"
                visible: /^https:/i.test(String(view.item?.url ?? page.pages.address))
                icon: "lock"
                size: 24
                color: Theme.muted
                Accessible.name: "Secure page"
            }
        }
    }
    Loader {
        id: view

        anchors { fill: parent; topMargin: toolbar.height }
        // A hidden page lets go of its view, so each opening gets a new one.
        active: page.visible
        source: Qt.resolvedUrl("PaymentWebView.qml")
        onLoaded: {
            item.pages = page.pages;
            item.url = page.pages.address;
        }
    }
    Spinner { anchors.centerIn: parent; visible: page.loading }
}
