/*
 * Builds the lobby first, since the button and wallet are constructed from it.
 */
#include "app/HomeScene.h"

#include "shell/App.h"

namespace marvolt {

HomeScene::HomeScene(App& app) : Scene(app.clock, "Marvolt/App/HomeScreen"), lobby(app) {}

} // namespace marvolt
