// The blocking loading overlay, with the watchdog that keeps it from staying up for ever.
#pragma once

#include "shell/ui/NetworkLatency.h"

namespace marvolt {

class ZelkarHud : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(ZelkarHud)
    MARVOLT_WIDGET(marvolt::Panel, Hud)
    MARVOLT_WIDGET(marvolt::Text, HudMessage)
    MARVOLT_WIDGET(marvolt::Text, extraMessage)

public:
    ZelkarHud(Scenes& scenes, NetworkLatency& noConnection);

    /// Left up for 31 s, it gives way to the no-connection dialog.
    void ShowHud(const QString& Msg);
    /// Left up for 31 s, it restarts the app's flow.
    void ShowHud(const QString& Msg, bool shouldShowExtraMessage, const QString& extraText);
    void HudHide();
    void HudHideFailed();
    void HudHideSuccess();

private:
    Routine Waiting();
    Routine PlayWaiting();

    Scenes& scenes_;
    NetworkLatency& noConnection_;
    RoutineHandle watchdog_;
};

} // namespace marvolt
