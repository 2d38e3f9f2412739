// The promo of the boot scene: a video or a picture that the server names, kept on disk, shown once a run.
#pragma once

#include "platform/VideoPlayer.h"

namespace marvolt {

class App;

class VideoPlayerManager : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(VideoPlayerManager)
    MARVOLT_WIDGET(marvolt::VideoPlayer, celebrityVideoPlayer)
    MARVOLT_WIDGET(marvolt::Image, celebrityImage)

public:
    /// `videoPlayCompelte` is raised when the boot may go on.
    VideoPlayerManager(App& app, Event<>& videoPlayCompelte);

    void GetAppConfiguration();
    void DownloadCelebrity(const QString& url) { start(DownloadCelebrityVideoOrImage(url)); }
    void PlayCelebrity(const QString& path);
    void CelebrityVideoPlayer_loopPointReached() { finish(); }
    int getSDKInt() const;

private:
    Routine CheckGameVersion();
    Routine DownloadCelebrityVideoOrImage(QString url);
    Routine ShowImage(QString path);
    Routine giveUpOnStalledVideo();
    void playVideo(const QString& path);
    std::optional<QString> cachePathOf(const QString& link) const;
    void finish();

    App& app_;
    Event<>& videoPlayCompelte_;
    /// 1 once a promo has been shown in this run of the app.
    int& counter;
};

} // namespace marvolt
