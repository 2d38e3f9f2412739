// Every movement of play money. A balance is nothing but the sum of its entries.
#pragma once

#include "backend/core/Database.h"
#include "engine/Clock.h"

namespace marvolt::backend {

using UserId = qint64;
/// Whole rupees.
using Money = qint64;

struct Balance {
    /// Deposits and bonuses.
    Money main = 0;
    /// Winnings, which alone can be withdrawn.
    Money win = 0;

    Money total() const { return main + win; }
    bool operator==(const Balance&) const = default;
};

class Ledger {
public:
    struct Entry {
        UserId user = 0;
        /// The code that the transaction history shows: "G" for a game, "B" for a bonus, and so on.
        QString type;
        /// Names what the money moves for. The ledger takes each reference once.
        QString reference;
        Balance change;
        qint64 createdAt = 0;
    };

    Ledger(Database& database, Clock& clock);

    /// False, with nothing changed, when the reference has been posted before or a wallet would fall below 0.
    bool post(const Entry& entry);

    Balance balanceOf(UserId user);
    /// Newest first.
    std::vector<Entry> entriesOf(UserId user);

private:
    Database& database_;
    Clock& clock_;
};

} // namespace marvolt::backend
