#include "wallet/help/Howtovideo.h"

#include "lobby/TitleScreen.h"

namespace marvolt {

Howtovideo::Howtovideo(TitleScreen& lobby) : LobbyConcern(lobby) {
    rawImage.hide();
    // Over and over while the page is open, filling its card, so that it never rests on the last frame.
    videoPlayer.setLooping(true);
    videoPlayer.setFilling(true);
}

void Howtovideo::Action_HowToPlay_Open() {
    open(HowToPlayUI);
    if (prepared())
        videoPlayer.play();
    else if (!playing_.running())
        playing_ = start(PlayVideo());
}

void Howtovideo::Action_HowToPlay_Close() {
    close(HowToPlayUI);
    videoPlayer.pause();
}

Routine Howtovideo::PlayVideo() {
    videoPlayer.setUrl(app_.settings.tutorialVideoUrl);
    videoPlayer.show();
    while (!prepared()) co_await seconds(1);
    rawImage.show();
    if (HowToPlayUI.visible()) videoPlayer.play();
}

} // namespace marvolt
