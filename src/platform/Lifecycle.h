// What the system tells a running app: it left the screen, it came back, a key was released.
#pragma once

#include "engine/Event.h"

#include <Qt>

namespace marvolt {

class Lifecycle {
public:
    /// Tells of each change once: `focusChanged`, then `paused`.
    void setAway(bool away) {
        if (away == away_) return;
        away_ = away;
        focusChanged.raise(!away);
        paused.raise(away);
    }

    bool away() const { return away_; }
    void quit() { quitRequested.raise(); }

    Event<bool> paused;
    Event<bool> focusChanged;
    Event<> backKey;
    /// Only keys that no control has used, so never those typed into a field.
    Event<Qt::Key> keyReleased;
    Event<> quitRequested;

    /// A phone suspends an app in the background unless it asks for this; a desktop never does.
    bool runInBackground = false;

private:
    bool away_ = false;
};

} // namespace marvolt
