// The lobby scene, in which the lobby, the wallet and the Snakes and Ladders button meet.
#pragma once

#include "engine/Scenes.h"

namespace marvolt {

class App;

class HomeScene : public Scene {
    Q_OBJECT
    MARVOLT_MODEL(HomeScene)

public:
    explicit HomeScene(App& app);
};

} // namespace marvolt
