// The earlier way into a match: a main menu, a choice of game, a random search and private rooms. The fee
// screen does not lead to these; only their own buttons lead from one to another.
#pragma once

#include "shell/ui/UIManager.h"
#include "snakes/room/RoomHelper.h"

namespace marvolt::snakes {

using Brelwick::UI::ScreenType;

// Base of the menu screens: it ties a panel of a given type to the room helper, and hands the
// panel to QML.
class MenuScreen : public SnakesBehaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(marvolt::Panel* panel READ panel CONSTANT)

public:
    MenuScreen(App& app, RoomHelper& kit, ScreenType type, const QString& name)
        : SnakesBehaviour(app), uiScreen(type, this, name), kit_(kit) {}

    Panel* panel() { return &uiScreen; }

    Brelwick::UI::UIScreen uiScreen;

protected:
    /// Shows the other screen, and hides this one.
    void giveWayTo(ScreenType type);

    // Held by reference and shared by the screens, so the helper must outlive them.
    RoomHelper& kit_;
};

// The random search. It begins when the screen is activated, and the match starts as soon as
// another player enters the room.
class PlayOnlineUI : public MenuScreen {
    Q_OBJECT
    MARVOLT_MODEL(PlayOnlineUI)

public:
    PlayOnlineUI(App& app, RoomHelper& kit);

    // Passing true also starts a search, so this is more than a change of visibility; false only
    // hides the panel and does not end the search.
    void OnSetActive(bool active);
    void SearchOnlinePlayer();
    Q_INVOKABLE void SearchOnline() { SearchOnlinePlayer(); }
    void OnStartGame() { rooms_.loadScene(SceneName::snakesMatch); }
};

// The main menu. One button leads to the private rooms, the other asks the server for a game and
// then opens the random search.
class MainUI : public MenuScreen {
    Q_OBJECT
    MARVOLT_MODEL(MainUI)

public:
    MainUI(App& app, RoomHelper& kit, PlayOnlineUI& playOnline)
        : MenuScreen(app, kit, ScreenType::Home, "MainUI"), playOnline_(playOnline) {}

    Q_INVOKABLE void OnClickBtnLudo();
    // RequestGame() is a coroutine, so the tap returns while the reply is still awaited.
    Q_INVOKABLE void OnClickBtnSnD() { start(RequestGame()); }

private:
    Routine RequestGame();

    // Must outlive this screen, as RequestGame() activates it after the server has agreed.
    PlayOnlineUI& playOnline_;
};

class GameTypeUI : public MenuScreen {
    Q_OBJECT
    MARVOLT_MODEL(GameTypeUI)

public:
    GameTypeUI(App& app, RoomHelper& kit) : MenuScreen(app, kit, ScreenType::GameType, "GameTypeUI") {}

    Q_INVOKABLE void OnClickBtnOnlinePlayer() { uiScreen.ShowUIScreen(ScreenType::PlayOnline); }
    Q_INVOKABLE void OnClickBtnPlayWithFriend() { uiScreen.ChangeUIScreen(ScreenType::CreateJoinRoom); }
};

// The fork between creating and joining a private room; whichever button is tapped, this screen
// hides itself.
class CreateJoinRoomUI : public MenuScreen {
    Q_OBJECT
    MARVOLT_MODEL(CreateJoinRoomUI)

public:
    CreateJoinRoomUI(App& app, RoomHelper& kit)
        : MenuScreen(app, kit, ScreenType::CreateJoinRoom, "CreateJoinRoomUI") {}

    Q_INVOKABLE void OnClickBtnCreate() { giveWayTo(ScreenType::CreateRoom); }
    Q_INVOKABLE void OnClickBtnJoin() { giveWayTo(ScreenType::JoinRoom); }
    Q_INVOKABLE void OnClickBtnHome() { giveWayTo(ScreenType::Home); }
};

// The creator's side of a private room. It shows the code to pass on, and offers the start button
// once another player has joined.
class CreateRoomUI : public MenuScreen {
    Q_OBJECT
    MARVOLT_MODEL(CreateRoomUI)
    MARVOLT_WIDGET(marvolt::Text, roomCodeText)
    MARVOLT_WIDGET(marvolt::Button, createButton)
    MARVOLT_WIDGET(marvolt::Button, startButton)

public:
    CreateRoomUI(App& app, RoomHelper& kit, Event<>& playerJoinedRoom);

    Q_INVOKABLE void OnClickBtnCreateRoom();
    // Loads the match without checking for an opponent; the hidden button is what holds the
    // creator back until then.
    Q_INVOKABLE void OnClickBtnStart() { rooms_.loadScene(SceneName::snakesMatch); }
    Q_INVOKABLE void OnClickBtnHome();
    void MyDelay() { startButton.show(); }

private:
    void reset();

    // Empty while no room has been created; otherwise the Home button has to leave the room before
    // it changes screens.
    QString roomCode;
};

// The guest's side of a private room: it joins by the typed code, then waits for the creator to
// start.
class JoinRoomUI : public MenuScreen {
    Q_OBJECT
    MARVOLT_MODEL(JoinRoomUI)
    MARVOLT_WIDGET(marvolt::Input, roomCodeInput)

public:
    JoinRoomUI(App& app, RoomHelper& kit) : MenuScreen(app, kit, ScreenType::JoinRoom, "JoinRoomUI") {}

    Q_INVOKABLE void OnClickBtnJoinRoom();
    Q_INVOKABLE void OnClickBtnHome() { giveWayTo(ScreenType::Home); }
};

} // namespace marvolt::snakes
