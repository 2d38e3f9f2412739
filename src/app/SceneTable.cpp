/*
 * Registers the app's scenes, each as a number, a name and a factory, so that no scene is built
 * here.
 */
#include "app/SceneTable.h"

#include "app/HomeScene.h"
#include "ludo/offline/GameManager.h"
#include "ludo_online/OnlineTable.h"
#include "shell/App.h"
#include "shell/boot/Splash.h"
#include "snakes/entry/SnakesLobbyScene.h"
#include "snakes/match/MatchScene.h"
#include "snakes/pairing/RematchUI.h"

namespace marvolt {
namespace {

// The factory keeps only a reference to the app, whose own scene list holds it.
template <class Kind>
void add(App& app, int number, const QString& name) {
    app.scenes.add(number, name, [&app] { return std::make_unique<Kind>(app); });
}

} // namespace

// Must run before DesktopApp::boot, which loads the boot scene by the number registered here.
void addScenes(App& app) {
    add<Splash>(app, SceneNumber::boot, "Splash");
    add<HomeScene>(app, SceneNumber::lobby, "Lobby");
    add<GameManager>(app, SceneNumber::offlineTable, "OfflineLudo");
    add<OnLineGameManager>(app, SceneNumber::fourTokenTable, "OnlineLudo");
    add<TwoTokenGame>(app, SceneNumber::twoTokenTable, "QuickLudo");
    add<snakes::SnakesLobbyScene>(app, 5, SceneName::snakesLobby);
    add<snakes::MatchScene>(app, 6, SceneName::snakesMatch);
    add<snakes::RestartScene>(app, 7, SceneName::snakesRestart);
}

} // namespace marvolt
