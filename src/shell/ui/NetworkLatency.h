// The no-connection dialog. Shown because the network is gone, it goes again by itself once the network is
// back; shown because a server took a request and never answered, it stays until the player chooses Retry or
// Exit, as the network looks fine all along and nothing else would ever settle it.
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
    /// Shows it for a network that is gone.
    void ShowOffline() {
        offline_ = true;
        canvas.show();
    }
    /// Whether it is shown for a network that is gone, and so may go when the network is back.
    bool isOffline() const { return offline_ && canvas.visible(); }
    void Hide() {
        offline_ = false;
        canvas.hide();
    }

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
    bool offline_ = false;
};

} // namespace marvolt
