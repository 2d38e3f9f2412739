// The no-connection dialog.
#pragma once

#include "engine/Scenes.h"
#include "engine/Widgets.h"
#include "platform/Lifecycle.h"
#include "shell/HandOver.h"

namespace marvolt {

class NetworkLatency : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(NetworkLatency)
    MARVOLT_WIDGET(marvolt::Panel, canvas)

public:
    NetworkLatency(Scenes& scenes, Lifecycle& lifecycle) : scenes_(scenes), lifecycle_(lifecycle) {}

    void Show() { canvas.show(); }
    void Hide() { canvas.hide(); }

    Q_INVOKABLE void Action_Retry() {
        Hide();
        scenes_.load(SceneNumber::boot);
    }

    Q_INVOKABLE void Action_Exit() {
        scenes_.load(SceneNumber::boot);
        lifecycle_.quit();
    }

private:
    Scenes& scenes_;
    Lifecycle& lifecycle_;
};

} // namespace marvolt
