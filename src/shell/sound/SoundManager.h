// The music, one operation for each game sound, and the app-wide sound switch.
#pragma once

#include "platform/Audio.h"
#include "platform/Preferences.h"
#include "shell/util/CallBackDelay.h"

namespace marvolt {

class SoundManager {
public:
    static constexpr auto switchKey = "SoundStateMusic";

    SoundManager(Audio& audio, Preferences& prefs, CallBackDelay& delay);

    /// Starts the music, unless it has been started before.
    void wake();

    void PlayTapSound();
    void PlayDiceSound();
    void PlayPlayerMove();
    void PlayPlayerKill();
    void PlayHome();
    void PlayYourTurn();
    void PlayOtherTurn();
    void PlayYouMissIt();
    void Play6Dice1();
    void Play6Dice2();
    void PlayOhNo();
    void PlayclipYoupeee();
    void PlayBeQuick();
    void PlayTokenTurn();
    void TimerSoundOn();
    void TimerSoundoff();

    /// The switch for all sound, which is stored.
    void SetSoundStateMusic(bool value);
    /// The switch for the music alone.
    void SetSoundStateBG(bool value);
    bool SoundStateMusic = false;
    bool SoundStateBG = true;

    /// Silences everything while the connection is lost.
    void mute();
    /// Ends the silence, unless the player has switched the sound off.
    void unmute();
    /// What the player last chose; on when nothing is stored.
    bool storedSwitch() const { return prefs_.getInt(switchKey, 1) != 0; }
    double masterVolume() const { return masterVolume_; }

private:
    void setMasterVolume(double volume);

    Audio& audio_;
    Preferences& prefs_;
    CallBackDelay& delay_;
    double masterVolume_ = 1;
    bool awake_ = false;

    // A source plays one clip at a time, so the sounds of a group replace each other.
    AudioSource& BG = audio_.addSource("BG");
    AudioSource& ADSButtons = audio_.addSource("ADSButtons");
    AudioSource& ADSSling = audio_.addSource("ADSSling");
    AudioSource& ADSExtra = audio_.addSource("ADSExtra");
    AudioSource& ADSPlayerMove = audio_.addSource("ADSPlayerMove");
    AudioSource& ADSPlayerKill = audio_.addSource("ADSPlayerKill");
    AudioSource& ADSVocal = audio_.addSource("ADSVocal");
    AudioSource& ADSClock = audio_.addSource("ADSClock");
};

} // namespace marvolt
