#include "backend/wallet/HistoryCalls.h"

#include "backend/rest/AccountCalls.h"

#include <ranges>

namespace marvolt::backend {
namespace {

// Every entry in the ledger has happened: nothing there is pending, failed or called off.
constexpr auto done = "S";
constexpr auto referralPrefix = "referral:";

Json list(const QString& message, Json::Array items) {
    return success(message, Json::array(std::move(items)));
}

} // namespace

HistoryCalls::HistoryCalls(Core& core, WithdrawalCalls& requests) : core_(core), withdrawals_(requests) {
    playerCall(core, "game_history",
               [this](const Account& player, const Form&) { return games(player, Game::Ludo); });
    playerCall(core, "snl-game-history",
               [this](const Account& player, const Form&) { return games(player, Game::Snakes); });
    playerCall(core, "transactions_history",
               [this](const Account& player, const Form&) { return transactions(player); });
    playerCall(core, "withdrawl_history",
               [this](const Account& player, const Form&) { return withdrawals(player); });
    playerCall(core, "referral_records",
               [this](const Account& player, const Form&) { return referrals(player); });
}

// Newest first, as the app shows them.
Json HistoryCalls::games(const Account& player, Game game) {
    Json::Array items;
    for (const Stakes::Played& played : core_.stakes.historyOf(player.id, game)) {
        items.push_back(Json::object({{"room", played.room},
                                      {"fees", played.fee},
                                      {"pl", played.prize - played.fee},
                                      {"created_at", played.endedAt}}));
    }
    return list("Game history", std::move(items));
}

// Oldest first: the app turns the list round.
Json HistoryCalls::transactions(const Account& player) {
    Json::Array items;
    for (const Ledger::Entry& entry : core_.ledger.entriesOf(player.id) | std::views::reverse) {
        items.push_back(Json::object({{"status", done},
                                      {"txn_amount", entry.change.total()},
                                      {"txn_main_amount", entry.change.main},
                                      {"txn_win_amount", entry.change.win},
                                      {"txn_type", entry.type},
                                      {"created_at", entry.createdAt}}));
    }
    return list("Transactions", std::move(items));
}

// Oldest first, like the transactions, each in the state that its request has reached.
Json HistoryCalls::withdrawals(const Account& player) {
    Json::Array items;
    for (const Withdrawal& withdrawal : withdrawals_.withdrawalsOf(player.id) | std::views::reverse) {
        items.push_back(Json::object({{"status", withdrawal.state},
                                      {"mode", withdrawal.mode},
                                      {"amount", withdrawal.amount},
                                      {"created_at", withdrawal.createdAt}}));
    }
    return list("Withdrawals", std::move(items));
}

// In the order in which they joined, each with what the ledger paid for it.
Json HistoryCalls::referrals(const Account& player) {
    std::map<QString, Money> earned;
    for (const Ledger::Entry& entry : core_.ledger.entriesOf(player.id)) {
        if (entry.reference.startsWith(referralPrefix)) earned[entry.reference] = entry.change.total();
    }
    Json::Array items;
    for (const Account& friendAccount : core_.accounts.referralsOf(player.id)) {
        const auto amount = earned.find(referralPrefix + QString::number(friendAccount.id));
        items.push_back(Json::object({{"name", friendAccount.username},
                                      {"numeric_id", QString::number(friendAccount.id)},
                                      {"amount", amount == earned.end() ? 0 : amount->second}}));
    }
    return list(items.empty() ? "Nobody has joined with your code yet." : "Your referrals", std::move(items));
}

} // namespace marvolt::backend
