import QtQuick
import Marvolt.Lobby
import Marvolt.Shell
import Marvolt.Wallet

// The wallet's own pages and sheets, which lie over the lobby.
Item {
    id: screens

    required property Wallet wallet

    anchors.fill: parent

    HistoryScreens { wallet: screens.wallet }
}
