// The lobby's Snakes and Ladders button, which the remote configuration can switch off, and which does
// nothing while the lobby has seen the server under maintenance.
#pragma once

#include "engine/Model.h"
#include "engine/Owner.h"

namespace marvolt {
class App;
class TitleScreen;
} // namespace marvolt

namespace marvolt::snakes {

class SnakeAndLadderUI : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(SnakeAndLadderUI)

public:
    explicit SnakeAndLadderUI(TitleScreen& lobby);

    Q_INVOKABLE void OnClickSNL();

private:
    void IsSNLButtonAvailable(bool available, const QString& note);

    TitleScreen& lobby_;
    App& app_;
    bool IsAvailable = false;
    QString Message;
};

} // namespace marvolt::snakes
