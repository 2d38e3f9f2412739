/*
 * Sends each game sound to its audio source and keeps the master volume in step with the player's
 * stored choice. The master volume governs everything, while the volume of `BG` governs the music
 * alone. Muting changes only the master volume and never the stored choice, which is how `unmute`
 * knows what to return to.
 */
#include "shell/sound/SoundManager.h"

namespace marvolt {
namespace {

void play(AudioSource& source, const QString& clip, bool loop = false) {
    source.play(QUrl("qrc:/sounds/shell/" + clip + ".wav"), loop);
}

} // namespace

SoundManager::SoundManager(Audio& audio, Preferences& prefs, CallBackDelay& delay)
    : audio_(audio), prefs_(prefs), delay_(delay) {
    // Applies the stored choice at once, so a player who had switched the sound off hears nothing
    // at the start.
    unmute();
}

void SoundManager::wake() {
    if (!std::exchange(awake_, true)) play(BG, "music", true);
}

void SoundManager::PlayTapSound() {
    play(ADSButtons, "ClickSounds");
}

void SoundManager::PlayDiceSound() {
    play(ADSSling, "clipDice");
}

void SoundManager::PlayPlayerMove() {
    play(ADSPlayerMove, "clipMove");
}

void SoundManager::PlayPlayerKill() {
    play(ADSPlayerKill, "clipKill");
}

void SoundManager::PlayYouMissIt() {
    play(ADSVocal, "clipYouMissit");
}

void SoundManager::Play6Dice1() {
    play(ADSVocal, "clipSoGood");
}

void SoundManager::Play6Dice2() {
    play(ADSVocal, "clipSoGood2");
}

void SoundManager::PlayOhNo() {
    play(ADSVocal, "clipOhNo");
}

void SoundManager::PlayclipYoupeee() {
    play(ADSVocal, "clipYoupeee");
}

void SoundManager::PlayBeQuick() {
    play(ADSVocal, "clipBeQuick");
}

void SoundManager::PlayTokenTurn() {
    play(ADSVocal, "clipTokenTurn");
}

void SoundManager::PlayHome() {
    // The call captures `this` and is not cancelled here, so the manager must still exist when it
    // fires. It shares a source with the dice and replaces a dice clip still playing.
    delay_.LateCall(0.1, [this] { play(ADSSling, "clipHome"); });
}

void SoundManager::PlayYourTurn() {
    // Both turn sounds share this source, so each sets its volume first; otherwise this one would
    // play at the 0.7 left by `PlayOtherTurn`.
    ADSExtra.setVolume(0.2);
    play(ADSExtra, "clipYourTurn");
}

void SoundManager::PlayOtherTurn() {
    ADSExtra.setVolume(0.7);
    play(ADSExtra, "clipOtherTurn");
}

void SoundManager::TimerSoundOn() {
    play(ADSClock, "clipclock", true);
}

void SoundManager::TimerSoundoff() {
    ADSClock.pause();
}

void SoundManager::SetSoundStateMusic(bool value) {
    SoundStateMusic = value;
    setMasterVolume(value ? 1 : 0);
    // `unmute` reads this stored value, so the choice also holds after a lost connection.
    prefs_.setInt(switchKey, value ? 1 : 0);
    prefs_.save();
}

void SoundManager::SetSoundStateBG(bool value) {
    SoundStateBG = value;
    // Only the volume changes, so switching the music back on does not restart the clip. This
    // choice is not stored.
    BG.setVolume(value ? 1 : 0);
}

void SoundManager::mute() {
    setMasterVolume(0);
}

void SoundManager::unmute() {
    setMasterVolume(storedSwitch() ? 1 : 0);
}

void SoundManager::setMasterVolume(double volume) {
    masterVolume_ = volume;
    audio_.setMasterVolume(volume);
}

} // namespace marvolt
