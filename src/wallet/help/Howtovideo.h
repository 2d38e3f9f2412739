// The tutorial video of the help page. It is prepared when the page first opens, and plays once it is ready.
#pragma once

#include "lobby/core/LobbyConcern.h"
#include "platform/VideoPlayer.h"

namespace marvolt {

class Howtovideo : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(Howtovideo)
    MARVOLT_WIDGET(marvolt::Panel, HowToPlayUI)
    /// Shows the picture once the video is prepared; until then the page shows that it is coming.
    MARVOLT_WIDGET(marvolt::Node, rawImage)
    MARVOLT_WIDGET(marvolt::VideoPlayer, videoPlayer)

public:
    explicit Howtovideo(TitleScreen& lobby);

    Q_INVOKABLE void Action_HowToPlay_Open();
    Q_INVOKABLE void Action_HowToPlay_Close();

    /// Has the player know the video's length, which is how it tells that the video is prepared.
    bool prepared() const { return videoPlayer.length() > 0; }

private:
    /// Polls every second, for as long as it takes.
    Routine PlayVideo();

    RoutineHandle playing_;
};

} // namespace marvolt
