#include "backend/wallet/HistoryCalls.h"

#include "backend/rest/AccountCalls.h"

#include <ranges>

namespace marvolt::backend {
namespace {

constexpr auto done = "S";
constexpr auto referralPrefix = "referral:";
constexpr auto depositPrefix = "deposit:";
constexpr auto withdrawalPrefix = "withdrawal:";

/// A withdrawal's entry in the transaction list: its money left the win wallet when it was asked for, but it
/// is done only once it is paid out. The list knows no rejection, so a rejected one shows as failed.
QString transactionStateOf(const Withdrawal& withdrawal) {
    if (withdrawal.state == "A") return done;
    if (withdrawal.state == "P") return "P";
    return "F";
}

Json list(const QString& message, Json::Array items) {
    return success(message, Json::array(std::move(items)));
}

} // namespace

HistoryCalls::HistoryCalls(Core& core, WithdrawalCalls& requests, Gateway& gateway)
    : core_(core), withdrawals_(requests), gateway_(gateway) {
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

// Oldest first: the app turns the list round. Every movement of the ledger has happened, but a withdrawal is
// listed in the state that its payout has reached; a deposit is listed from the moment it was started, in the
// state that the gateway's word has brought it to, and with what it put on each wallet: nothing until it is
// paid.
Json HistoryCalls::transactions(const Account& player) {
    const auto item = [](const QString& state, Money amount, Balance change, const QString& type,
                         qint64 createdAt) {
        return Json::object({{"status", state},
                             {"txn_amount", amount},
                             {"txn_main_amount", change.main},
                             {"txn_win_amount", change.win},
                             {"txn_type", type},
                             {"created_at", createdAt}});
    };
    std::map<QString, QString> withdrawalStates;
    for (const Withdrawal& withdrawal : withdrawals_.withdrawalsOf(player.id))
        withdrawalStates[withdrawalPrefix + QString::number(withdrawal.id)] = transactionStateOf(withdrawal);

    std::vector<std::pair<qint64, Json>> items;
    for (const Ledger::Entry& entry : core_.ledger.entriesOf(player.id) | std::views::reverse) {
        if (entry.reference.startsWith(depositPrefix)) continue;
        const auto withdrawal = withdrawalStates.find(entry.reference);
        const QString state = withdrawal == withdrawalStates.end() ? QString(done) : withdrawal->second;
        items.emplace_back(entry.createdAt,
                           item(state, entry.change.total(), entry.change, entry.type, entry.createdAt));
    }
    for (const Deposit& deposit : gateway_.depositsOf(player.id) | std::views::reverse) {
        const Balance credited =
            deposit.state == Deposit::State::Paid ? Balance{.main = deposit.amount} : Balance{};
        items.emplace_back(deposit.createdAt, item(deposit.stateCode(), deposit.amount, credited,
                                                   deposit.type, deposit.createdAt));
    }
    std::ranges::stable_sort(items, {}, &std::pair<qint64, Json>::first);

    Json::Array rows;
    for (auto& [createdAt, row] : items) rows.push_back(std::move(row));
    return list("Transactions", std::move(rows));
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
