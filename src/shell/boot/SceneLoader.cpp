/*
 * Swaps one additive scene for another and hides the loading overlay after each step. The unload
 * and the load are separate routines, and neither waits for the other.
 */
#include "shell/boot/SceneLoader.h"

#include "shell/App.h"

namespace marvolt::Brelwick {

SceneLoader::SceneLoader(App& app) : Owner(app.clock), app_(app) {
    app.hud.HudHide();
}

void SceneLoader::Logout(App& app) {
    app.prefs.deleteAll();
}

void SceneLoader::LoadScene(const QString& scenename) {
    // Needs the old name, so it comes before currentScene is overwritten; the first call has
    // nothing to unload.
    if (!currentScene.isEmpty()) start(hideOverlayAfter(app_.scenes.unload(currentScene)));
    currentScene = scenename;
    start(hideOverlayAfter(app_.scenes.loadAdditive(scenename)));
}

Routine SceneLoader::hideOverlayAfter(Routine step) {
    co_await step;
    app_.hud.HudHide();
}

} // namespace marvolt::Brelwick
