// The whole app on this machine: the real platform, the context and the window.
#pragma once

#include "app/AppWindow.h"
#include "app/Options.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/DesktopReachability.h"
#include "shell/App.h"

namespace marvolt {

class DesktopApp {
public:
    /// What must be set before there is an application object.
    static void prepareProcess();
    static bool hasDisplay();

    /// Opens the window and boots.
    explicit DesktopApp(const Options& options);
    ~DesktopApp();

    App& app() { return app_; }
    AppWindow& window() { return window_; }

private:
    void boot();

    RealTimeline timeline_;
    DesktopNetwork network_;
    DesktopReachability reachability_;
    DesktopAudio audio_;
    DesktopDevice device_;
    Preferences preferences_;
    Platform platform_;
    App app_;
    AppWindow window_{app_};
    Subscription quitting_;
    bool booted_ = false;
};

} // namespace marvolt
