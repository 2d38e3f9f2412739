// The player's histories: games, money movements, withdrawals and referrals. Each is read from the record of
// what happened, the settled stakes and the ledger, and none is kept apart from it.
#pragma once

#include "backend/core/Core.h"

namespace marvolt::backend {

class HistoryCalls {
public:
    /// A withdrawal is the ledger entry whose reference is "withdrawal:MODE:ID".
    static constexpr auto withdrawalPrefix = "withdrawal:";

    explicit HistoryCalls(Core& core);

private:
    Json games(const Account& player, Game game);
    Json transactions(const Account& player);
    Json withdrawals(const Account& player);
    Json referrals(const Account& player);

    Core& core_;
};

} // namespace marvolt::backend
