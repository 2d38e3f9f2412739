import QtQuick
import Marvolt.Shell

// Everything that the shell may put over a scene, from the bottom to the top.
Item {
    id: layers

    required property App app
    readonly property CheckInternet gate: app.checkInternet
    // While another screen stands over the app, the loading overlay waits unseen beneath it.
    property bool waitHidden: false

    OnDemand {
        model: layers.app.loader.panel

        BusyOverlay { model: layers.app.loader.panel; objectName: "LoaderUI"; message: layers.app.loader.messageText }
    }
    OnDemand {
        model: layers.app.dialog.panel

        Dialog {
            model: layers.app.dialog.panel
            objectName: "UIDialog"
            glyph: "priority_high"
            message: layers.app.dialog.messageText.text
            messageName: "messageText"

            PushButton { objectName: "Dismiss"; text: "OK"; onClicked: layers.app.dialog.Dismiss() }
        }
    }
    OnDemand {
        model: layers.app.warning.canvas

        Dialog {
            readonly property WarningScreen box: layers.app.warning

            model: box.canvas
            objectName: "WarningScreen"
            glyph: "notifications"
            title: box.title.visible ? box.title.text : ""
            message: box.warningText.text
            messageName: "warningText"
            closeName: box.closeButton.visible ? "OnCloseButtonClick" : ""
            onClosed: box.OnCloseButtonClick()

            PushButton { objectName: "OnOkButtonClick"; text: "OK"; onClicked: layers.app.warning.OnOkButtonClick() }
        }
    }
    OnDemand {
        model: layers.gate.UnderMaintanceUI

        Dialog {
            model: layers.gate.UnderMaintanceUI
            glyph: "build"
            tone: Theme.orange
            title: "Under maintenance"
            message: layers.gate.txtUnderMaintMesssage.text || "We are making Marvolt better. Please come back soon."
            messageName: "txtUnderMaintMesssage"

            PushButton { objectName: "CheckInternetOK"; text: "Restart"; onClicked: layers.gate.CheckInternetOK() }
            PushButton {
                objectName: "Action_Exit"
                text: "Exit"
                tone: Theme.secondary
                onClicked: layers.app.networkLatency.Action_Exit()
            }
        }
    }
    OnDemand {
        model: layers.gate.VersionUI

        Dialog {
            model: layers.gate.VersionUI
            glyph: "system_update"
            tone: Theme.green
            title: "Update required"
            message: "A new version of Marvolt is out. Update to keep playing."

            PushButton { objectName: "Action_New_Version"; text: "Update"; onClicked: layers.gate.Action_New_Version() }
            PushButton {
                objectName: "Action_Open_Web"
                text: "Download from the web"
                tone: Theme.secondary
                onClicked: layers.gate.Action_Open_Web()
            }
        }
    }
    OnDemand {
        model: layers.app.hud.Hud

        BusyOverlay { model: layers.app.hud.Hud; shown: model.visible && !layers.waitHidden; message: layers.app.hud.HudMessage; extra: layers.app.hud.extraMessage }
    }
    OnDemand {
        model: layers.app.networkLatency.canvas

        Dialog {
            model: layers.app.networkLatency.canvas
            objectName: "NetworkLatency"
            glyph: "wifi_off"
            tone: Theme.red
            title: "No connection"
            message: "Marvolt cannot reach its server. Check your network and try again."

            PushButton { objectName: "Action_Retry"; text: "Retry"; onClicked: layers.app.networkLatency.Action_Retry() }
            PushButton {
                objectName: "Action_Exit"
                text: "Exit"
                tone: Theme.secondary
                onClicked: layers.app.networkLatency.Action_Exit()
            }
        }
    }
    OnDemand {
        model: layers.app.networkController.canvas

        Caption {
            model: layers.app.networkController.networkLatansyText
            visible: layers.app.networkController.canvas.visible
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
