// A signed-in phone that plays Snakes and Ladders.
#pragma once

#include "snakes/entry/SnakesLobbyScene.h"
#include "snakes/match/MatchScene.h"
#include "support/Phone.h"

namespace marvolt::testing {

class SnakesPlayer : public Phone {
public:
    SnakesPlayer(World& world, const QString& name, Seconds frameLength = 1.0 / 60)
        : Phone(world, frameLength), player(world.addPlayer(name)) {
        signIn(player);
    }

    snakes::SnakesLobbyScene& openFees() { return open<snakes::SnakesLobbyScene>(SceneName::snakesLobby); }

    /// Opens the fee screen, and joins with this fee.
    snakes::SnakesLobbyScene& search(int fee = 20) {
        snakes::SnakesLobbyScene& lobby = openFees();
        Dropdown& list = lobby.fees.priceDropDownList;
        list.setValue(static_cast<int>(list.options().indexOf(QString::number(fee))));
        lobby.fees.joinGameButtonClick();
        return lobby;
    }

    /// Null in any other scene.
    snakes::MatchScene* match() { return app().scenes.find<snakes::MatchScene>(); }
    bool isPlaying() { return match() && !match()->state.opponents.empty(); }
    bool isHome() { return app().scenes.activeNumber() <= SceneNumber::lobby; }
    RoomService& rooms() { return app().service<snakes::RoomSession>().rooms(); }
    backend::Money money() { return world.core().ledger.balanceOf(player.account.id).total(); }

    /// The "winningStatus" of every "end-game" so far, in a row.
    QString reports() const {
        QString statuses;
        for (const HttpRequest& request : network.requestsTo("end-game"))
            statuses += request.form().value("winningStatus");
        return statuses;
    }

    const World::Player player;
};

} // namespace marvolt::testing
