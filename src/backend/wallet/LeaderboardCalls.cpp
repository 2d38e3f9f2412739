/*
 * Answers two player calls: rankings counted afresh from the settled stakes at each request, and
 * the fixed steps of the bonus scheme. rankings turns the present moment into three local
 * midnights and runs the same query from each, so the lists differ only in where they start.
 * Nothing is stored between calls.
 */
#include "backend/wallet/LeaderboardCalls.h"

#include "backend/rest/AccountCalls.h"

namespace marvolt::backend {

LeaderboardCalls::LeaderboardCalls(Core& core) : core_(core) {
    playerCall(core, "leaderboard", [this](const Account&, const Form&) { return rankings(); });
    playerCall(core, "bonus-distribution", [this](const Account&, const Form&) { return bonusTable(); });
}

// The periods are the calendar's, in the server's time zone: today, this week from Monday, this month.
Json LeaderboardCalls::rankings() {
    const QDate today = QDateTime::fromMSecsSinceEpoch(core_.clock.unixMilliseconds()).date();
    // dayOfWeek gives 1 for Monday, so a Wednesday (3) goes back two days and a Monday stays.
    // Early in a month this can reach into the month before, and the weekly list then counts games
    // that the monthly one leaves out.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    const QDate firstOfMonth(today.year(), today.month(), 1);
    return success("Leaderboard", Json::object({{"daily", rankingSince(today.startOfDay())},
                                                {"weekly", rankingSince(monday.startOfDay())},
                                                {"monthly", rankingSince(firstOfMonth.startOfDay())}}));
}

// A win is a prize above the fee: getting just the fee back counts as played but not as won.
// Remaining ties go to the earliest finish in the period and then to the lower user id, so the
// order is fully settled.
Json LeaderboardCalls::rankingSince(const QDateTime& start) {
    Json::Array entries;
    for (const Row& row :
         core_.database.rows("SELECT users.username AS username, sum(prize > fee) AS "
                             "won, count(*) AS played "
                             "FROM stakes JOIN users ON users.id = stakes.user_id "
                             "WHERE stakes.state = 'settled' AND stakes.ended_at >= ? "
                             "GROUP BY stakes.user_id HAVING won > 0 "
                             "ORDER BY won DESC, played DESC, min(stakes.ended_at), stakes.user_id LIMIT ?",
                             {start.toMSecsSinceEpoch(), places})) {
        // The screen shows the user name. The full name, given for payouts, stays out of it, and its key
        // stays for those who read the entries by it.
        entries.push_back(
            Json::object({{"name", ""}, {"username", row.text("username")}, {"games", row.number("won")}}));
    }
    return Json::array(std::move(entries));
}

Json LeaderboardCalls::bonusTable() const {
    Json::Array steps;
    for (const BonusStep& step : bonusScheme)
        steps.push_back(Json::object({{"number_of_games", step.games}, {"bonus", step.bonus}}));
    const QDate today = QDateTime::fromMSecsSinceEpoch(core_.clock.unixMilliseconds()).date();
    return success(
        "Bonus distribution",
        Json::object({{"distribution", Json::array(std::move(steps))},
                      {"note", "The bonus for the paid games that you finish in one calendar month, "
                               "Ludo and Snakes and Ladders together."},
                      {"date", "For " + QLocale(QLocale::English).toString(today, "MMMM yyyy")}}));
}

} // namespace marvolt::backend
