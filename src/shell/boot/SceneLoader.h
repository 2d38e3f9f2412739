// Loads one scene at a time on top of the active one.
#pragma once

#include "engine/Owner.h"

namespace marvolt {
class App;
}

namespace marvolt::Brelwick {

class SceneLoader : public Owner {
public:
    /// Hides the loading overlay.
    explicit SceneLoader(App& app);

    /// Wipes the session and every setting.
    static void Logout(App& app);

    /// Takes the place of the scene that this loader brought up before.
    void LoadScene(const QString& scenename);

    QString currentScene;

private:
    Routine hideOverlayAfter(Routine step);

    App& app_;
};

} // namespace marvolt::Brelwick
