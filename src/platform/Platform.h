// Everything outside the app, in one bundle. A desktop fills it with the real things, a test with fakes.
#pragma once

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "platform/NativeToast.h"
#include "platform/Network.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "platform/SystemSheet.h"
#include "platform/standins/StandIns.h"

#include <QDir>

namespace marvolt {

struct Platform {
    /// The things that differ between a desktop and a test. They outlive the platform.
    struct Hardware {
        Timeline& timeline;
        Network& network;
        Reachability& reachability;
        Audio& audio;
        Device& device;
        Preferences& preferences;
    };

    Platform(const Hardware& hardware, const QString& dataFolder);

    Timeline& timeline;
    Network& network;
    Reachability& reachability;
    Audio& audio;
    Device& device;
    Preferences& preferences;
    /// The app's persistent data folder.
    const QDir dataDir;

    /// The system's own time, which the app's time scale does not touch.
    Clock clock{timeline};
    Lifecycle lifecycle;
    NativeToast toast{clock};
    SystemSheet sheet;

    /// For the window and for tests. The app knows them only by the interfaces below.
    StandIns standIns{dataDir, clock, sheet, device, network};
    SocialLogin& social = standIns.social;
    AppEvents& appEvents = standIns.appEvents;
    Attribution& attribution = standIns.attribution;
    PushService& push = standIns.push;
    DeepLinks& deepLinks = standIns.deepLinks;
    ShareSheet& shareSheet = standIns.shareSheet;
    AppUpdater& updater = standIns.updater;
    ImagePicker& imagePicker = standIns.imagePicker;
    PluginBridge& plugins = standIns.payments;
};

} // namespace marvolt
