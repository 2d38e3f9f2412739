// A video widget. The kit's `VideoView` does the playing, and loads the media libraries only when it must.
#pragma once

#include "engine/Widgets.h"

namespace marvolt {

class VideoPlayer : public Panel {
    Q_OBJECT
    MARVOLT_MODEL(VideoPlayerModel)
    /// A file's path, or an address.
    MARVOLT_PROPERTY(QString, url, setUrl, {})
    MARVOLT_PROPERTY(bool, playing, setPlaying, false)
    /// Seconds played so far, as the view reports them.
    MARVOLT_PROPERTY(double, time, setTime, 0)
    /// Seconds in all, as the view reports them; 0 until it knows.
    MARVOLT_PROPERTY(double, length, setLength, 0)
    MARVOLT_PROPERTY(double, volume, setVolume, 1)
    /// Starts again at the end, for as long as it plays, and so never reaches its end.
    MARVOLT_PROPERTY(bool, looping, setLooping, false)
    /// Fills its whole area, cutting off what overhangs, rather than showing bars beside the picture.
    MARVOLT_PROPERTY(bool, filling, setFilling, false)
    Q_PROPERTY(QUrl source READ source NOTIFY urlChanged)

public:
    using Panel::Panel;

    QUrl source() const { return url().startsWith('/') ? QUrl::fromLocalFile(url()) : QUrl(url()); }
    void play() { setPlaying(true); }
    void pause() { setPlaying(false); }

    Q_INVOKABLE void reportEnd() {
        pause();
        loopPointReached.raise();
    }

    Q_INVOKABLE void reportError(const QString& error) {
        pause();
        failed.raise(error);
    }

    Event<> loopPointReached;
    Event<QString> failed;
};

} // namespace marvolt
