/*
 * Gives each source its own effects, of which the current one plays. A source's volume is
 * multiplied by the master volume, so a change to either is applied to the current effect again.
 */
#include "platform/desktop/DesktopAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <map>

namespace marvolt {

class DesktopAudio::Source final : public AudioSource {
public:
    explicit Source(DesktopAudio& audio) : audio_(audio) {}

    void play(const QUrl& clip, bool loop) override {
        if (!audio_.hasOutput()) return;
        pause();
        // A map's elements stay where they are when others are added, so the pointer remains good.
        current_ = &effects_[clip];
        current_->setSource(clip);
        current_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        // An effect used before still has the volume of that time.
        applyVolume();
        current_->play();
    }

    void pause() override {
        if (current_) current_->stop();
    }

    void setVolume(double volume) override {
        volume_ = volume;
        applyVolume();
    }

    void applyVolume() {
        // A source at 0.5 under a master volume of 0.4 plays at 0.2.
        if (current_) current_->setVolume(static_cast<float>(volume_ * audio_.masterVolume_));
    }

private:
    DesktopAudio& audio_;
    /// One for each clip, so that a clip is decoded once.
    std::map<QUrl, QSoundEffect> effects_;
    QSoundEffect* current_ = nullptr;
    double volume_ = 1;
};

DesktopAudio::DesktopAudio() = default;
// Stands here because destroying the sources needs the whole `Source` class, which the header only
// declares.
DesktopAudio::~DesktopAudio() = default;

AudioSource& DesktopAudio::addSource(const QString&) {
    return *sources_.emplace_back(std::make_unique<Source>(*this));
}

void DesktopAudio::setMasterVolume(double volume) {
    masterVolume_ = volume;
    for (const auto& source : sources_) source->applyVolume();
}

bool DesktopAudio::hasOutput() {
    // The system is asked once, and the answer is kept.
    if (!hasOutput_) hasOutput_ = !QMediaDevices::defaultAudioOutput().isNull();
    return *hasOutput_;
}

} // namespace marvolt
