// Sound output: independent sources under one master volume.
#pragma once

#include <QUrl>

#include <memory>

namespace marvolt {

class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Plays from the beginning, in place of whatever this source was playing.
    virtual void play(const QUrl& clip, bool loop) = 0;
    virtual void pause() = 0;
    virtual void setVolume(double volume) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// The source lives as long as the audio does.
    virtual AudioSource& addSource(const QString& name) = 0;
    virtual void setMasterVolume(double volume) = 0;
};

} // namespace marvolt
