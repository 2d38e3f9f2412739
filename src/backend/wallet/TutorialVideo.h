// The short video that shows a newcomer how to play, served at /videos/tutorial.mp4. tools/make-tutorial
// makes it.
#pragma once

#include "backend/core/Core.h"

namespace marvolt::backend {

class TutorialVideo {
public:
    static constexpr auto path = "/videos/tutorial.mp4";

    explicit TutorialVideo(Core& core);
};

} // namespace marvolt::backend
