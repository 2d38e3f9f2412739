/*
 * Polls reachability every four seconds and turns what it finds into sound, the shared latency
 * dialog and a return to the boot scene. No flag of its own records a lost connection: poll()
 * knows a recovery by the dialog still being in its offline state.
 */
#include "shell/boot/CheckInternet.h"

#include "shell/App.h"

namespace marvolt {

CheckInternet::CheckInternet(App& app) : Behaviour(app.clock), app_(app) {}

void CheckInternet::wake() {
    if (!watching_.running()) watching_ = start(watch());
}

void CheckInternet::CheckInternetOK() {
    app_.sound.PlayTapSound();
    app_.scenes.load(SceneNumber::boot);
}

void CheckInternet::Show() {
    if (app_.networkLatency.canvas.visible()) return;
    app_.networkLatency.Show();
    after(10, [this] { app_.networkLatency.Show(); });
}

void CheckInternet::ShowOther(int id) {
    if (id == 1) app_.networkLatency.Show();
}

Routine CheckInternet::watch() {
    while (true) {
        poll();
        co_await seconds(4);
    }
}

void CheckInternet::poll() {
    NetworkLatency& dialog = app_.networkLatency;
    if (app_.scenes.activeNumber() == SceneNumber::fourTokenTable) {
        dialog.Hide(); // That table looks after its connection itself.
    } else if (!app_.platform.reachability.reachable()) {
        // This branch runs again on each poll while the device stays offline, so both calls are
        // repeated every four seconds.
        app_.sound.mute();
        dialog.ShowOffline();
    } else if (dialog.isOffline()) {
        app_.sound.unmute();
        dialog.Hide();
        app_.scenes.load(SceneNumber::boot);
    }
}

} // namespace marvolt
