/*
 * Runs the boot sequence: begin() wakes the services and starts the promo, whose completion event
 * starts the load of the lobby. SplashUI and LoadNewLevel stand apart from that path and do their
 * work from their constructors.
 */
#include "shell/boot/Splash.h"

#include "engine/Tween.h"
#include "shell/App.h"
#include "shell/boot/IPManager.h"

namespace marvolt {

Splash::Splash(App& app)
    : Scene(app.clock, "Marvolt/Shell/SplashScreen"), promo(app, videoPlayCompelte), app_(app) {
    Loader.setFillAmount(0);
    listen(videoPlayCompelte, [this] { videoPlayCompelted(); });
}

void Splash::begin() {
    IPManager::logAddresses(app_.platform.reachability, app_.log);
    app_.sound.wake();
    app_.checkInternet.wake();
    app_.networkController.wake();
    promo.GetAppConfiguration();
}

void Splash::videoPlayCompelted() {
    if (!loading_.running()) loading_ = start(StartLoadScene());
}

Routine Splash::StartLoadScene() {
    app_.log.enabled = false;
    // Not awaited: the half-second tween runs within the one-second wait below, so it is over
    // before the load starts to move the bar.
    start(tween(0.5, [this, from = Loader.fillAmount()](double t) {
        Loader.setFillAmount(std::lerp(from, 0.5, t));
    }));
    co_await seconds(1);

    app_.scenes.loadAsync(SceneNumber::lobby, [this](double progress) {
        // Lower values are ignored so that the bar does not fall back from the half it has
        // reached; a progress of 0.5 shows as 0.6.
        if (progress > 0.49) Loader.setFillAmount(progress + 0.1);
    });
    app_.platform.lifecycle.runInBackground = true;
}

SplashUI::SplashUI(Clock& clock, Seconds timeToLoadInSec) : Behaviour(clock) {
    mtest(0);
    start(fill(timeToLoadInSec));
}

Routine SplashUI::fill(Seconds duration) {
    co_await tween(duration, [this](double amount) { mtest(amount); });
    EventOnLoadingCompleted.raise();
}

LoadNewLevel::LoadNewLevel(Scenes& scenes) {
    scenes.load(SceneNumber::lobby);
}

} // namespace marvolt
