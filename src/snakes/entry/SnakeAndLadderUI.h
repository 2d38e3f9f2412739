// The lobby's Snakes and Ladders button, which the remote configuration can switch off.
#pragma once

#include "shell/App.h"

namespace marvolt::snakes {

class SnakeAndLadderUI : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(SnakeAndLadderUI)

public:
    explicit SnakeAndLadderUI(App& app) : Behaviour(app.clock), app_(app) {}

    void IsSNLButtonAvailable(bool available, const QString& note) {
        IsAvailable = available;
        Message = note;
    }

    Q_INVOKABLE void OnClickSNL() {
        app_.sound.PlayTapSound();
        if (!IsAvailable) return app_.warning.Show("Snake & Ladder", Message);
        app_.hud.ShowHud("Loading...");
        app_.scenes.load(SceneName::snakesLobby);
    }

private:
    App& app_;
    bool IsAvailable = false;
    QString Message;
};

} // namespace marvolt::snakes
