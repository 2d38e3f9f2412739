// The boot scene: it wakes the app's services, shows the promo, fills its bar and loads the lobby.
#pragma once

#include "engine/Scenes.h"
#include "shell/boot/VideoPlayerManager.h"

namespace marvolt {

class Splash : public Scene {
    Q_OBJECT
    MARVOLT_MODEL(Splash)
    MARVOLT_WIDGET(marvolt::Image, Loader)
    MARVOLT_EXPOSE(marvolt::VideoPlayerManager, promo)

public:
    explicit Splash(App& app);
    void begin() override;

    Event<> videoPlayCompelte;
    VideoPlayerManager promo;

private:
    void videoPlayCompelted();
    Routine StartLoadScene();

    App& app_;
    RoutineHandle loading_;
};

/// A progress bar that fills by itself in a set time.
class SplashUI : public Behaviour {
public:
    SplashUI(Clock& clock, Seconds timeToLoadInSec);

    Image loaderImage{this, "loaderImage"};
    Event<> EventOnLoadingCompleted;

private:
    Routine fill(Seconds duration);
    void mtest(double amount) { loaderImage.setFillAmount(amount); }
};

/// Loads the lobby as soon as it starts.
struct LoadNewLevel {
    explicit LoadNewLevel(Scenes& scenes);
};

} // namespace marvolt
