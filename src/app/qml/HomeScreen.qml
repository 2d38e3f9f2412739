import QtQuick
import Marvolt.App
import Marvolt.Lobby
import Marvolt.Shell
import Marvolt.Snakes
import Marvolt.Wallet

// The lobby scene, from the bottom to the top: signing in, the lobby, the wallet, the lobby's panels.
Item {
    id: screen

    required property HomeScene scene
    readonly property TitleScreen lobby: scene.lobby

    objectName: "home"

    SignInPages { lobby: screen.lobby }
    OnDemand {
        model: screen.lobby.LobbyUI

        LobbyHome {
            lobby: screen.lobby
            snakesName: "OnClickSNL"
            onSnakesChosen: screen.scene.snakesButton.OnClickSNL()

            NavButton { objectName: "Action_MyAccount_Open"; text: "Wallet"; art: "wallet"; onClicked: screen.lobby.balances.Action_MyAccount_Open() }
            NavButton { objectName: "Action_Records_Open"; text: "History"; art: "history"; onClicked: screen.scene.wallet.gameRecordUI.Action_Records_Open() }
            NavButton { objectName: "LeaderboardScreen.Show"; text: "Leaderboard"; art: "leaderboard"; onClicked: screen.scene.wallet.leaderboard.Show() }
            NavButton { objectName: "Action_ReferUI_Open"; text: "Invite"; art: "invite"; onClicked: screen.lobby.outreach.Action_ReferUI_Open() }
            NavButton { objectName: "Action_Open_ContacUs"; text: "Help"; art: "help"; onClicked: screen.lobby.outreach.Action_Open_ContacUs() }
        }
    }
    OnDemand {
        model: screen.lobby.balances.MyAccountUI

        MyAccountPage {
            balances: screen.lobby.balances

            MoneyActions { wallet: screen.scene.wallet }
            HistoryMenu { wallet: screen.scene.wallet }
        }
    }
    OnDemand {
        model: screen.lobby.balances.WalletAddUI

        AddMoneySheet {
            balances: screen.lobby.balances

            PaymentOptions { deposits: screen.scene.wallet.addMoney; pages: screen.scene.wallet.pages }
        }
    }
    WalletScreens { wallet: screen.scene.wallet }
    LobbyPanels { lobby: screen.lobby }
}
