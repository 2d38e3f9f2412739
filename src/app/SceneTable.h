// Which scene is which.
#pragma once

namespace marvolt {

class App;

void addScenes(App& app);

} // namespace marvolt
