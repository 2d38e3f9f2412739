// The context of one running app: everything that there is one of, and that outlives scenes.
#pragma once

#include "engine/Random.h"
#include "engine/Scenes.h"
#include "platform/Platform.h"
#include "platform/SocketIoClient.h"
#include "shell/HandOver.h"
#include "shell/boot/CheckInternet.h"
#include "shell/boot/NetworkController.h"
#include "shell/settings/Constant.h"
#include "shell/settings/GameDefaults.h"
#include "shell/settings/Settings.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/Notices.h"
#include "shell/ui/WarningScreen.h"
#include "shell/ui/ZelkarHud.h"
#include "shell/util/CallBackDelay.h"
#include "shell/util/DiagnosticLog.h"

#include <typeindex>

namespace marvolt {

class App : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(App)

public:
    /// Simulations pass a longer frame, to get through their animations in fewer steps.
    App(Platform& platform, Settings settings, quint32 seed, Seconds frameLength = 1.0 / 60);
    ~App() override;

    /// The one `T` of this app, made as `T(App&)` on first use. This is how the folders above the shell keep
    /// what must outlive their scenes.
    template <class T>
    T& service() {
        for (const auto& [type, service] : services_) {
            if (type == typeid(T)) return *static_cast<T*>(service.get());
        }
        const auto made = std::make_shared<T>(*this);
        services_.emplace_back(typeid(T), made);
        return *made;
    }

    /// The address of a REST path.
    QUrl apiUrl(const QString& path) const { return QUrl(defaults.APIURL + path); }

    Platform& platform;
    const Settings settings;
    Clock clock;
    Random random;
    DiagnosticLog log;
    Scenes scenes{clock};
    HandOver handOver;

    Preferences& prefs = platform.preferences;
    Zelkar::SecurePrefs securePrefs{prefs, platform.device, settings.integrityText};
    GameDefaults defaults{securePrefs, prefs, settings};
    SocketIoClient socket{platform.timeline, platform.network, random, QUrl(defaults.SOCKETURL)};

    CallBackDelay callBackDelay{clock};
    SoundManager sound{platform.audio, prefs, callBackDelay};
    ToastMessage toast{platform.toast};
    NetworkLatency networkLatency{scenes, platform.lifecycle};
    ZelkarHud hud{scenes, networkLatency};
    CheckInternet checkInternet{*this};
    NetworkController networkController{*this};

    // These three belong to the active scene, and start afresh with each.
    WarningScreen warning{scenes, sound};
    LoaderUI loader{scenes};
    UIDialog dialog{scenes};

    MARVOLT_EXPOSE(marvolt::Scenes, scenes)
    MARVOLT_EXPOSE(marvolt::NetworkLatency, networkLatency)
    MARVOLT_EXPOSE(marvolt::ZelkarHud, hud)
    MARVOLT_EXPOSE(marvolt::CheckInternet, checkInternet)
    MARVOLT_EXPOSE(marvolt::NetworkController, networkController)
    MARVOLT_EXPOSE(marvolt::WarningScreen, warning)
    MARVOLT_EXPOSE(marvolt::LoaderUI, loader)
    MARVOLT_EXPOSE(marvolt::UIDialog, dialog)

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
};

} // namespace marvolt
