// The name prompt before the first withdrawal: money is paid out only to a name that the server accepts.
#pragma once

#include "lobby/core/LobbyConcern.h"

namespace marvolt {

class UpdateProfile : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(UpdateProfile)
    MARVOLT_WIDGET(marvolt::Panel, canvas)
    MARVOLT_WIDGET(marvolt::Panel, updateNameUI)
    MARVOLT_WIDGET(marvolt::Input, inpName)
    MARVOLT_WIDGET(marvolt::Text, messageName)

public:
    /// `withdrawalPanel` opens once the name is accepted.
    UpdateProfile(TitleScreen& lobby, Panel& withdrawalPanel)
        : LobbyConcern(lobby), withdrawalPanel_(withdrawalPanel) {}

    void ShowName();
    void HideName();
    Q_INVOKABLE void OnUpdateNameButtonClick();
    Q_INVOKABLE void OnCloseNameButtonClick() {
        tap();
        HideName();
    }

private:
    Routine UpdateName(QString name);

    Panel& withdrawalPanel_;
    RoutineHandle updating_;
};

} // namespace marvolt
