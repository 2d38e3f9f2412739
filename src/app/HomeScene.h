// The lobby scene, in which the lobby, the wallet and the Snakes and Ladders button meet.
#pragma once

#include "engine/Scenes.h"
#include "lobby/TitleScreen.h"
#include "snakes/entry/SnakeAndLadderUI.h"
#include "wallet/Wallet.h"

namespace marvolt {

class HomeScene : public Scene {
    Q_OBJECT
    MARVOLT_MODEL(HomeScene)
    MARVOLT_EXPOSE(marvolt::TitleScreen, lobby)
    MARVOLT_EXPOSE(marvolt::snakes::SnakeAndLadderUI, snakesButton)
    MARVOLT_EXPOSE(marvolt::Wallet, wallet)

public:
    explicit HomeScene(App& app);
    void begin() override { lobby.begin(); }

    TitleScreen lobby;
    snakes::SnakeAndLadderUI snakesButton{lobby};
    Wallet wallet{lobby};
};

} // namespace marvolt
