/*
 * Watches for the loss of the room and fills in avatar pictures, using coroutines that wait
 * between steps.
 */
#include "snakes/SnakesBehaviour.h"

#include "lobby/profile/AvtarSelectionScreen.h"
#include "platform/Pictures.h"

namespace marvolt::snakes {

Routine SnakesBehaviour::watchPresence() {
    co_await seconds(5);
    while (!roomIsLost()) co_await seconds(2);
    goHome();
}

// The coroutine keeps its own copy of the url but only a reference to the widget, which must
// therefore outlive the download and the pause after it.
Routine SnakesBehaviour::LoadAvatar(QString url, Image& picture) {
    const QImage downloaded = co_await fetchPicture(app_.platform.network, url);
    if (downloaded.isNull()) co_return;
    co_await realSeconds(1);
    picture.setPicture(downloaded);
}

void SnakesBehaviour::showMyPicture(Image& picture) {
    const auto chosen = app_.service<AvtarSelectionScreen>().selectedAvatarData;
    if (chosen && !chosen->texture2D.isNull()) return picture.setPicture(chosen->texture2D);
    start(LoadAvatar(app_.defaults.PROFILEPIC.get(), picture));
}

} // namespace marvolt::snakes
