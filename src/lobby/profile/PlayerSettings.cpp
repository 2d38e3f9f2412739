/*
 * Fills the switches from the stored preferences, and sends a changed notification switch two
 * ways: into the defaults at once, and through the lobby's profile in a routine of its own.
 */
#include "lobby/profile/PlayerSettings.h"

#include "lobby/TitleScreen.h"

namespace marvolt {

void PlayerSettings::CheckSettings() {
    app_.sound.SetSoundStateMusic(app_.sound.storedSwitch());
    // Reads the state back from the sound object, so the line above has to run first.
    TglSound.setIsOn(app_.sound.SoundStateMusic);
    TglVibration.setIsOn(defaults_.VIBRATION.get());
    TglNotification.setIsOn(defaults_.NOTIFICATION.get());
}

void PlayerSettings::ChangeSettings_Notification() {
    defaults_.NOTIFICATION.set(TglNotification.isOn());
    start(PushStatusUpdate());
}

Routine PlayerSettings::PushStatusUpdate() {
    co_await lobby_.profile.update("push_status", TglNotification.isOn() ? "True" : "False");
}

} // namespace marvolt
