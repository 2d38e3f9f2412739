// Downloads an Android package and, when it is the expected one, hands it to the system's installer.
#pragma once

#include "engine/Widgets.h"

namespace marvolt {

class App;

class AutoDownLoadScript : public Behaviour {
public:
    explicit AutoDownLoadScript(App& app);

    void Action_Open_Web() { start(downLoadFromServer()); }
    /// Only a package whose SHA-256 digest is that of the settings; with none set, no package at all.
    bool installApp(const QString& apkPath);

    Text TextDebug{this, "TextDebug"};

private:
    Routine downLoadFromServer();
    bool fail(const QString& failure);

    App& app_;
};

} // namespace marvolt
