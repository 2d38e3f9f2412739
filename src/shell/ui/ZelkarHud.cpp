/*
 * Shows a loading overlay and starts a countdown beside it. Hiding the overlay stops the
 * countdown; if it runs out, the ShowHud overload that was used decides between the no-connection
 * dialog and the boot scene.
 */
#include "shell/ui/ZelkarHud.h"

namespace marvolt {
namespace {

constexpr Seconds patience = 31;

} // namespace

ZelkarHud::ZelkarHud(Scenes& scenes, NetworkLatency& noConnection)
    : Behaviour(scenes.clock()), scenes_(scenes), noConnection_(noConnection) {}

void ZelkarHud::ShowHud(const QString& Msg) {
    // The other overload may have left its extra text showing.
    extraMessage.hide();
    HudMessage.setText(Msg);
    Hud.show();
    restart(watchdog_, Waiting());
}

void ZelkarHud::ShowHud(const QString& Msg, bool shouldShowExtraMessage, const QString& extraText) {
    restart(watchdog_, PlayWaiting());
    HudMessage.setText(Msg);
    if (shouldShowExtraMessage) extraMessage.setText(extraText);
    extraMessage.setVisible(shouldShowExtraMessage);
    Hud.show();
}

void ZelkarHud::HudHide() {
    Hud.hide();
    // Otherwise the wait would still run out and act on an overlay that is already gone.
    watchdog_.stop();
}

void ZelkarHud::HudHideFailed() {
    HudMessage.setText("Failed");
    HudHide();
}

void ZelkarHud::HudHideSuccess() {
    HudMessage.setText("Sccuess");
    HudHide();
}

Routine ZelkarHud::Waiting() {
    co_await seconds(patience);
    Hud.hide();
    noConnection_.Show();
}

Routine ZelkarHud::PlayWaiting() {
    co_await seconds(patience);
    scenes_.load(SceneNumber::boot);
}

} // namespace marvolt
