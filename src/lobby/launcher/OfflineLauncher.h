// Starts a free game on this device: against the computer from one panel, or any mode in three steps.
#pragma once

#include "lobby/launcher/Launcher.h"

namespace marvolt {

class OfflineLauncher : public Launcher {
    Q_OBJECT
    MARVOLT_MODEL(OfflineLauncher)
    MARVOLT_WIDGET(marvolt::Panel, AIColorUI)
    MARVOLT_WIDGETS(marvolt::Toggle, AIColorToggle, 4)
    /// The seats of the game against the computer, for the view.
    MARVOLT_PROPERTY(int, seats, setSeats, 2)
    MARVOLT_WIDGET(marvolt::Node, UILevelSelection)
    MARVOLT_WIDGET(marvolt::Panel, UIPlayerSelection)
    MARVOLT_WIDGET(marvolt::Panel, UIColorSelection)

public:
    explicit OfflineLauncher(TitleScreen& lobby);

    Q_INVOKABLE void Action_AIColor_Open();
    Q_INVOKABLE void Action_AIClor_Close() { close(AIColorUI); }
    Q_INVOKABLE void chooseSeats(int count);
    Q_INVOKABLE void Action_AIColor_OK();

    Q_INVOKABLE void Action_SelectMode(int id);
    Q_INVOKABLE void Action_SelectPlayers(int Count);
    Q_INVOKABLE void Action_Select_Color(int id);
    Q_INVOKABLE void Action_BackToMain();
};

} // namespace marvolt
