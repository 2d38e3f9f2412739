/*
 * Stores money movements as rows that are added and never changed here, and works out a balance by
 * summing them. post checks that sum before it inserts, and the unique reference makes a repeated
 * posting harmless.
 */
#include "backend/core/Ledger.h"

namespace marvolt::backend {

Ledger::Ledger(Database& database, Clock& clock) : database_(database), clock_(clock) {
    database_.run(R"(CREATE TABLE IF NOT EXISTS ledger (
        id INTEGER PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users,
        type TEXT NOT NULL,
        reference TEXT NOT NULL UNIQUE,
        main INTEGER NOT NULL,
        win INTEGER NOT NULL,
        created_at INTEGER NOT NULL))");
    database_.run("CREATE INDEX IF NOT EXISTS ledger_by_user ON ledger (user_id)");
}

bool Ledger::post(const Entry& entry) {
    const Balance balance = balanceOf(entry.user);
    // Each wallet must cover its own part: with 30 in main and 100 in win, a change of -50 to main
    // is refused although the total would do.
    if (balance.main + entry.change.main < 0 || balance.win + entry.change.win < 0) return false;
    // A reference already present inserts no row, so run gives 0 and post gives false instead of
    // throwing.
    return database_.run("INSERT INTO ledger (user_id, type, reference, main, win, created_at) "
                         "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (reference) DO NOTHING",
                         {entry.user, entry.type, entry.reference, entry.change.main, entry.change.win,
                          clock_.unixMilliseconds()}) == 1;
}

Balance Ledger::balanceOf(UserId user) {
    // A sum without GROUP BY always gives one row, so the result can be dereferenced. For a user
    // without entries the sums are NULL, which number() reads as 0.
    const Row sums =
        *database_.row("SELECT sum(main) AS main, sum(win) AS win FROM ledger WHERE user_id = ?", {user});
    return {sums.number("main"), sums.number("win")};
}

std::vector<Ledger::Entry> Ledger::entriesOf(UserId user) {
    std::vector<Entry> entries;
    for (const Row& row : database_.rows("SELECT * FROM ledger WHERE user_id = ? ORDER BY id DESC", {user})) {
        entries.push_back({user,
                           row.text("type"),
                           row.text("reference"),
                           {row.number("main"), row.number("win")},
                           row.number("created_at")});
    }
    return entries;
}

} // namespace marvolt::backend
