import QtQuick
import QtQuick.Layouts
import Marvolt.Engine
import Marvolt.Shell
import Marvolt.Snakes

Dialog {
    id: view

    required property WinLostUI results

    model: results.canvas

    Heading { model: view.results.winningAmountText }
    PushButton { objectName: "OnClickBtnRematch"; text: "Rematch"; enabled: view.results.gameEnded; onClicked: view.results.OnClickBtnRematch() }
}
