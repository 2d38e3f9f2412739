// The scene in which a fee is chosen and an opponent found.
#pragma once

#include "snakes/entry/MenuScreens.h"
#include "snakes/entry/SelectPriceScreen.h"

namespace marvolt::snakes {

// Owns the parts of the lobby and wires them together by reference. Members are built from top to
// bottom and destroyed in reverse, so a part may only be handed those declared above it.
class SnakesLobbyScene : public Scene {
    Q_OBJECT
    MARVOLT_MODEL(SnakesLobbyScene)

public:
    explicit SnakesLobbyScene(App& app) : Scene(app.clock, "Marvolt/Snakes/SnakesLobby"), app(app) {}

    // The HUD belongs to the app and outlives scenes, so one that is still showing has to be put
    // away here.
    void begin() override { app.hud.HudHide(); }

    // Stays first, because the initialisers below read this member.
    App& app;
    RoomHelper kit{app};
    PlayerJoinedCallback pairing{app};
    MatchMackingScreen matchmaking{app, kit, pairing};
    SelectPriceScreen fees{app, matchmaking};

    PlayOnlineUI playOnline{app, kit};
    // Takes playOnline by reference, so it has to follow it.
    MainUI mainMenu{app, kit, playOnline};
    GameTypeUI gameType{app, kit};
    CreateJoinRoomUI createOrJoin{app, kit};
    CreateRoomUI createRoom{app, kit, pairing.EventOnPlayerJoinedRoom};
    JoinRoomUI joinRoom{app, kit};
    // Comes after the six screens because it is given their addresses. It starts with
    // ScreenType::None.
    Brelwick::UI::UIManager uiManager{ScreenType::None,
                                      {&mainMenu.uiScreen, &gameType.uiScreen, &createOrJoin.uiScreen,
                                       &createRoom.uiScreen, &joinRoom.uiScreen, &playOnline.uiScreen}};

    MARVOLT_EXPOSE(marvolt::snakes::MatchMackingScreen, matchmaking)
    MARVOLT_EXPOSE(marvolt::snakes::SelectPriceScreen, fees)
    MARVOLT_EXPOSE(marvolt::snakes::PlayOnlineUI, playOnline)
    MARVOLT_EXPOSE(marvolt::snakes::MainUI, mainMenu)
    MARVOLT_EXPOSE(marvolt::snakes::GameTypeUI, gameType)
    MARVOLT_EXPOSE(marvolt::snakes::CreateJoinRoomUI, createOrJoin)
    MARVOLT_EXPOSE(marvolt::snakes::CreateRoomUI, createRoom)
    MARVOLT_EXPOSE(marvolt::snakes::JoinRoomUI, joinRoom)
};

} // namespace marvolt::snakes
