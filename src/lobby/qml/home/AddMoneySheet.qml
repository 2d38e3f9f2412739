import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// The sheet behind the lobby's "+". Its children are the ways to pay.
Sheet {
    id: sheet

    required property Balances balances

    model: balances.WalletAddUI
    title: "Add money"
    closeName: "Action_AddWallete_Close"
    onClosed: balances.Action_AddWallete_Close()

    BalanceSummary { balances: sheet.balances }
}
