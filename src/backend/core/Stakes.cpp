/*
 * Books entry fees as rows of the stakes table, each paired with postings in the ledger. A stake
 * starts as open in place and ends in close, which both refund and settle go through. Since they
 * pick their stakes with openIn, a stake that has ended is not found again, and a repeated refund
 * or settlement pays nothing. Row and posting are written in one transaction.
 */
#include "backend/core/Stakes.h"

#include <algorithm>

namespace marvolt::backend {
namespace {

/// The transaction history's types: a fee and a prize are the game's, a fee given back is a refund.
constexpr auto ledgerType = "G";
constexpr auto refundType = "R";

QString nameOf(Game game) {
    return game == Game::Ludo ? "ludo" : "snakes";
}

} // namespace

Stakes::Stakes(Database& database, Ledger& ledger, Clock& clock)
    : database_(database), ledger_(ledger), clock_(clock) {
    // `from_main` records how much of the fee the main wallet paid; the rest came from the win
    // wallet. A refund needs it to give each wallet its own part back.
    database_.run(R"(CREATE TABLE IF NOT EXISTS stakes (
        id INTEGER PRIMARY KEY,
        game TEXT NOT NULL,
        room TEXT NOT NULL,
        user_id INTEGER NOT NULL REFERENCES users,
        fee INTEGER NOT NULL,
        from_main INTEGER NOT NULL,
        state TEXT NOT NULL DEFAULT 'open' CHECK (state IN ('open', 'settled', 'refunded')),
        prize INTEGER NOT NULL DEFAULT 0,
        ended_at INTEGER))");
    // Refunds were once booked as the game's.
    database_.run("UPDATE ledger SET type = ? WHERE type = ? AND reference IN "
                  "(SELECT 'stake:' || id || ':end' FROM stakes WHERE state = 'refunded')",
                  {refundType, ledgerType});
    for (const Row& stake : database_.rows("SELECT * FROM stakes WHERE state = 'open'")) refund(stake);
}

bool Stakes::place(Game game, const QString& room, UserId user, Money fee) {
    const auto isUsers = [user](const Row& stake) { return stake.number("user_id") == user; };
    // This comes before the look at the balance, so a player whose fee is already taken is not
    // turned away for having too little left.
    if (std::ranges::any_of(openIn(game, room), isUsers)) return true;
    const Balance balance = ledger_.balanceOf(user);
    if (fee < 0 || fee > balance.total()) return false;

    // With a fee of 50, 30 in the main wallet and 40 in the win wallet, `fromMain` is 30 and the
    // posting is -30 and -20. A fee of 0 leaves a stake without a posting, so that the game still
    // enters the history.
    const Money fromMain = std::min(fee, balance.main);
    database_.transaction([&] {
        const qint64 id = database_.insert(
            "INSERT INTO stakes (game, room, user_id, fee, from_main) VALUES (?, ?, ?, ?, ?)",
            {nameOf(game), room, user, fee, fromMain});
        if (fee > 0)
            ledger_.post({user, ledgerType, QString("stake:%1:fee").arg(id), {-fromMain, fromMain - fee}});
    });
    return true;
}

void Stakes::refund(Game game, const QString& room, UserId user) {
    // openIn returns a list of its own, so closing stakes during the loop does not disturb it.
    for (const Row& stake : openIn(game, room)) {
        if (stake.number("user_id") == user) refund(stake);
    }
}

void Stakes::refundAll(Game game, const QString& room) {
    for (const Row& stake : openIn(game, room)) refund(stake);
}

void Stakes::settle(Game game, const QString& room, const std::map<UserId, Money>& prizes) {
    database_.transaction([&] {
        // The loop goes over stakes, not prizes: a prize for a user without an open stake in the
        // room is not paid. The surrounding transaction keeps the room from being settled by
        // halves.
        for (const Row& stake : openIn(game, room)) {
            const auto won = prizes.find(stake.number("user_id"));
            const Money prize = won == prizes.end() ? 0 : won->second;
            close(stake, "settled", prize, {.win = prize});
        }
    });
}

std::vector<Stakes::Played> Stakes::historyOf(UserId user, Game game) {
    std::vector<Played> history;
    for (const Row& row :
         database_.rows("SELECT * FROM stakes WHERE user_id = ? AND game = ? AND state = 'settled' "
                        "ORDER BY ended_at DESC, id DESC",
                        {user, nameOf(game)}))
        history.push_back({row.text("room"), row.number("fee"), row.number("prize"), row.number("ended_at")});
    return history;
}

Stakes::Tally Stakes::tallyOf(UserId user) {
    // A game counts as won when the prize is above the fee: 90 for a fee of 50 does, 50 for 50
    // does not. Without a GROUP BY the query yields a row even for a user who has no settled
    // stakes, so there is one to dereference.
    const Row counts = *database_.row("SELECT count(*) AS played, sum(prize > fee) AS won FROM stakes WHERE "
                                      "user_id = ? AND state = 'settled'",
                                      {user});
    return {static_cast<int>(counts.number("played")), static_cast<int>(counts.number("won"))};
}

Money Stakes::held() {
    return database_.row("SELECT sum(fee) AS held FROM stakes WHERE state = 'open'")->number("held");
}

std::vector<Row> Stakes::openIn(Game game, const QString& room) {
    return database_.rows("SELECT * FROM stakes WHERE game = ? AND room = ? AND state = 'open'",
                          {nameOf(game), room});
}

void Stakes::refund(const Row& stake) {
    // A fee of 50 with 30 from the main wallet goes back as 30 and 20.
    close(stake, "refunded", 0, {stake.number("from_main"), stake.number("fee") - stake.number("from_main")});
}

void Stakes::close(const Row& stake, const QString& state, Money prize, Balance payment) {
    const qint64 id = stake.number("id");
    const QString type = state == "refunded" ? refundType : ledgerType;
    database_.transaction([&] {
        database_.run("UPDATE stakes SET state = ?, prize = ?, ended_at = ? WHERE id = ?",
                      {state, prize, clock_.unixMilliseconds(), id});
        // A lost or free game pays nothing and gets no posting. The constructor's UPDATE builds
        // the same "stake:7:end" text in SQL, so the two must change together.
        if (payment.total() > 0)
            ledger_.post({stake.number("user_id"), type, QString("stake:%1:end").arg(id), payment});
    });
}

} // namespace marvolt::backend
