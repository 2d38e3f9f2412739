// What the launchers of Ludo games share: the colour choice, and the way into a table's scene.
#pragma once

#include "lobby/core/LobbyConcern.h"

namespace marvolt {

class Launcher : public LobbyConcern {
public:
    using LobbyConcern::LobbyConcern;

protected:
    using ColorToggles = std::deque<Toggle>;

    /// The last toggle that is on counts. With none on, the colour stays as it was.
    void takeColor(const ColorToggles& toggles) {
        for (int color = 0; const Toggle& toggle : toggles) {
            if (toggle.isOn()) handOver_.LocalColor = color;
            ++color;
        }
    }

    /// An online table needs the colour again when the player rejoins it.
    void takeOnlineColor(const ColorToggles& toggles) {
        takeColor(toggles);
        defaults_.LASTCOLOR.set(handOver_.LocalColor);
    }

    void enter(int scene) {
        showLoading();
        app_.scenes.load(scene);
    }

    HandOver& handOver_ = app_.handOver;
};

} // namespace marvolt
