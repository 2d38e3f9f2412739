/*
 * Asks the server which promo to show, takes it from disk or downloads it, plays it as a video or
 * a picture, and then lets the boot go on. Control runs from GetAppConfiguration() through
 * CheckGameVersion() and, when the stored file does not serve, the download, to PlayCelebrity().
 * The end of a promo, a refused link and a stalled video all meet in finish(), which raises the
 * completion event.
 */
#include "shell/boot/VideoPlayerManager.h"

#include "engine/Files.h"
#include "platform/Pictures.h"
#include "shell/App.h"

#include <QRegularExpression>

namespace marvolt {
namespace {

constexpr qint64 largestPromo = 64 * 1024 * 1024;
constexpr Seconds longestStall = 8;

// Held as a service of the app and not by the manager, so the count is still there when a later
// boot scene makes a new manager.
struct PromosShown {
    explicit PromosShown(App&) {}
    int counter = 0;
};

QString fileNameOf(const QString& address) {
    return address.section('/', -1);
}

} // namespace

VideoPlayerManager::VideoPlayerManager(App& app, Event<>& videoPlayCompelte)
    : Behaviour(app.clock),
      app_(app),
      videoPlayCompelte_(videoPlayCompelte),
      counter(app.service<PromosShown>().counter) {
    celebrityImage.hide();
    listen(celebrityVideoPlayer.loopPointReached, [this] { CelebrityVideoPlayer_loopPointReached(); });
    listen(celebrityVideoPlayer.failed, [this](const QString& error) {
        app_.log.write(error);
        finish();
    });
}

void VideoPlayerManager::GetAppConfiguration() {
    if (counter == 0)
        start(CheckGameVersion());
    else
        finish();
}

// Where this routine and the download give up, the overlay stays up and its watchdog takes over.
Routine VideoPlayerManager::CheckGameVersion() {
    app_.hud.ShowHud("Loading...");
    const HttpResponse response =
        co_await app_.platform.network.send(HttpRequest::get(app_.apiUrl("app_version")));
    app_.log.writeReply("app_version : ", response.body);
    const Json reply = Json::parse(response.body);
    if (reply["status"] != 1) co_return;

    const Json& promo = reply["data"]["splashScreen"];
    const QString link = promo["link"].textOr();
    app_.defaults.CelebritySplashScreenServerFileUrl.set(link);
    const auto path = cachePathOf(link);
    if (promo["status"].textOr().toLower() != "true" || !path) co_return finish();

    const QString cached = app_.defaults.CelebritySplashScreenLocalFileUrl.get();
    // The stored promo is matched by file name: a stored a.mp4 serves a link that ends in /a.mp4,
    // and a new name leads to a download. The existence test covers a file that has been deleted
    // since.
    if (fileNameOf(cached) == fileNameOf(link) && QFile::exists(*path)) co_return PlayCelebrity(*path);
    co_await DownloadCelebrityVideoOrImage(link);
}

Routine VideoPlayerManager::DownloadCelebrityVideoOrImage(QString url) {
    const auto path = cachePathOf(url);
    if (!path) co_return finish();

    const HttpResponse response =
        co_await app_.platform.network.send({.url = QUrl(url), .sizeLimit = largestPromo});
    if (!response.ok()) co_return app_.log.write(response.errorText());
    if (!replaceFile(*path, response.body)) co_return finish();

    // Recorded only once the file has been replaced, so a failed write leaves the earlier setting
    // as it was.
    app_.defaults.CelebritySplashScreenLocalFileUrl.set(*path);
    PlayCelebrity(*path);
}

/// The server chooses the name, so promos have a folder of their own and the name must be a plain one.
std::optional<QString> VideoPlayerManager::cachePathOf(const QString& link) const {
    // Accepts 1 to 128 characters with no slash, backslash or control character, and no dot in
    // front: "promo.mp4" passes, ".." and the empty name of a link that ends in a slash do not.
    // The anchors are needed because contains() would otherwise accept a match inside a longer
    // name.
    static const QRegularExpression plainName(R"(\A[^./\\\x00-\x1f][^/\\\x00-\x1f]{0,127}\z)");
    const QString name = fileNameOf(link);
    const QUrl url(link);
    if (!isWebAddress(url) || !isSafeToContact(url) || !name.contains(plainName)) return std::nullopt;
    return app_.platform.dataDir.absoluteFilePath("promo/" + name);
}

void VideoPlayerManager::PlayCelebrity(const QString& path) {
    app_.hud.HudHide();
    if (path.isEmpty()) return;
    // Set before anything is on screen, so from here on GetAppConfiguration() goes straight to
    // finish().
    counter = 1;
    if (path.endsWith(".mp4"))
        playVideo(path);
    else
        start(ShowImage(path));
}

void VideoPlayerManager::playVideo(const QString& path) {
    constexpr int firstLevelWithBarePaths = 29;
    celebrityImage.hide();
    app_.log.write("Playing video : " + path);
    app_.log.write("FF" + QString::number(getSDKInt()));

    start(giveUpOnStalledVideo());
    celebrityVideoPlayer.setUrl(getSDKInt() < firstLevelWithBarePaths ? QUrl::fromLocalFile(path).toString()
                                                                      : path);
    celebrityVideoPlayer.setVolume(app_.sound.masterVolume());
    celebrityVideoPlayer.play();
    celebrityVideoPlayer.show();
}

Routine VideoPlayerManager::giveUpOnStalledVideo() {
    // Compares the playback time at both ends of each eight-second span. Going from 3 s to 11 s
    // starts another span; standing at 11 s, or still at 0 after the first span, ends the promo.
    double reached = 0;
    do {
        reached = celebrityVideoPlayer.time();
        co_await seconds(longestStall);
    } while (celebrityVideoPlayer.time() > reached);
    finish();
}

Routine VideoPlayerManager::ShowImage(QString path) {
    app_.log.write("ShowImage : file://" + path);
    const QImage picture = readPictureFile(path);
    // A file that cannot be read is only logged: the routine still reaches finish() four seconds
    // later, so the boot is not held up.
    if (picture.isNull()) {
        app_.log.write("The promo is no picture");
    } else {
        co_await realSeconds(1);
        celebrityImage.setPicture(picture);
    }
    celebrityImage.show();
    app_.hud.HudHide();
    co_await seconds(4);
    finish();
}

int VideoPlayerManager::getSDKInt() const {
    return app_.platform.device.facts().sdkLevel;
}

void VideoPlayerManager::finish() {
    // Comes first so that neither the stall check nor a picture's wait can finish the same promo
    // again. It also stops the routine that called finish(), which is why routines make that call
    // their last step.
    stopAllRoutines();
    app_.hud.HudHide();
    celebrityVideoPlayer.hide();
    celebrityImage.hide();
    videoPlayCompelte_.raise();
}

} // namespace marvolt
