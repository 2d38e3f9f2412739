import QtQuick
import QtQuick.Layouts
import Marvolt.Shell
import Marvolt.Snakes

Item {
    id: restart

    required property RestartScene scene
    readonly property RematchUI rematch: scene.rematch

    PairingPage {
        screen: restart.scene.matchmaking
        title: "Rematch"
        waitingText: "Waiting for your opponent"
        halted: restart.rematch.infoText.text !== ""

        InfoLine { model: restart.rematch.infoText }
        PushButton {
            objectName: "OnClickBtnHome"
            visible: !restart.scene.matchmaking.paired
            text: "Home"
            glyph: "home"
            tone: Theme.secondary
            onClicked: restart.rematch.OnClickBtnHome()
        }
    }
}
