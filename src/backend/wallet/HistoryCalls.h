// The player's histories: games, money movements, withdrawals and referrals. Each is read from the record of
// what happened: the settled stakes, the ledger, the deposits and the withdrawal requests; none is kept apart
// from them.
#pragma once

#include "backend/core/Core.h"
#include "backend/wallet/Gateway.h"
#include "backend/wallet/WithdrawalCalls.h"

namespace marvolt::backend {

class HistoryCalls {
public:
    HistoryCalls(Core& core, WithdrawalCalls& requests, Gateway& gateway);

private:
    Json games(const Account& player, Game game);
    Json transactions(const Account& player);
    Json withdrawals(const Account& player);
    Json referrals(const Account& player);

    Core& core_;
    WithdrawalCalls& withdrawals_;
    Gateway& gateway_;
};

} // namespace marvolt::backend
