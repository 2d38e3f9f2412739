// The switches for sound, vibration and notifications.
#pragma once

#include "lobby/core/LobbyConcern.h"

namespace marvolt {

class PlayerSettings : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(PlayerSettings)
    MARVOLT_WIDGET(marvolt::Panel, SettingsUI)
    MARVOLT_WIDGET(marvolt::Toggle, TglSound)
    MARVOLT_WIDGET(marvolt::Toggle, TglVibration)
    MARVOLT_WIDGET(marvolt::Toggle, TglNotification)

public:
    using LobbyConcern::LobbyConcern;

    Q_INVOKABLE void Action_Settings_Open() { open(SettingsUI); }
    Q_INVOKABLE void Action_Settings_Close() { close(SettingsUI); }

    /// Applies what is stored, and sets the switches to match.
    void CheckSettings();
    Q_INVOKABLE void ChangeSettings_Sound() { app_.sound.SetSoundStateMusic(TglSound.isOn()); }
    Q_INVOKABLE void ChangeSettings_Vibration() { defaults_.VIBRATION.set(TglVibration.isOn()); }
    Q_INVOKABLE void ChangeSettings_Notification();

private:
    Routine PushStatusUpdate();
};

} // namespace marvolt
