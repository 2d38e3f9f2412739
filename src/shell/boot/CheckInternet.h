// The reachability watchdog. It also carries the forced-update and maintenance panels, which outlive scenes.
#pragma once

#include "engine/Widgets.h"

namespace marvolt {

class App;

class CheckInternet : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(CheckInternet)
    MARVOLT_WIDGET(marvolt::Panel, VersionUI)
    MARVOLT_WIDGET(marvolt::Panel, UnderMaintanceUI)
    MARVOLT_WIDGET(marvolt::Text, txtUnderMaintMesssage)

public:
    explicit CheckInternet(App& app);

    /// Starts watching, unless it does already.
    void wake();

    Q_INVOKABLE void CheckInternetOK();
    /// Shows the no-connection dialog now and again in 10 s, unless it is shown already.
    void Show();
    void ShowOther(int id);

    // The buttons of the forced-update panel. Updating is the lobby's business, which listens to the events.
    Q_INVOKABLE void Action_New_Version() { updateRequested.raise(); }
    Q_INVOKABLE void Action_Open_Web() { downloadRequested.raise(); }
    Event<> updateRequested;
    Event<> downloadRequested;

private:
    Routine watch();
    void poll();

    App& app_;
    RoutineHandle watching_;
};

} // namespace marvolt
