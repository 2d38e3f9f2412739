// The wallet: deposits, withdrawals, the histories, the leaderboard and help. They are the lobby's concerns
// that need more than the lobby has, so they live a floor above it and share its controller, its requests and
// its balances. Like the lobby, it owns one small class for each concern.
#pragma once

#include "engine/Model.h"
#include "engine/Owner.h"

namespace marvolt {

class App;
class TitleScreen;

class Wallet : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(Wallet)

public:
    explicit Wallet(TitleScreen& lobby);

    TitleScreen& lobby;
    App& app;
};

} // namespace marvolt
