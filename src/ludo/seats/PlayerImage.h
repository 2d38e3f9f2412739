// The token pictures of one place at the table, which take the token of the colour that sits there.
#pragma once

#include "engine/Widgets.h"

#include <vector>

namespace marvolt {

struct PlayerImage {
    /// Shows this token picture on every image.
    void show(const QUrl& token) const {
        for (Image* picture : image) picture->setSprite(token);
    }

    std::vector<Image*> image;
};

} // namespace marvolt
