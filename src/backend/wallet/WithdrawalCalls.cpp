/*
 * Takes withdrawal requests, books them against the win wallet and marks them paid after a delay.
 * requestPayout and requestWithdrawal each check the fields of their own form and then meet in
 * place, which checks the amount and writes the pending row and its ledger entry in one
 * transaction. schedulePayout then sets a timer that ends in payOut. The timers live only in
 * memory, so the constructor sets them again from the rows still pending, once the table is sure
 * to exist.
 */
#include "backend/wallet/WithdrawalCalls.h"

#include "backend/core/TimedWork.h"

#include "backend/rest/AccountCalls.h"
#include "backend/wallet/Amounts.h"

#include <QRegularExpression>

namespace marvolt::backend {
namespace {

// Handed to readAmount as the limit for one request; place checks the win wallet's balance
// separately.
constexpr Money highestWithdrawal = 100'000;
constexpr auto placed = "Withdrawal request placed successfully.";
/// The transaction history's type for a withdrawal: "other", which the app knows.
constexpr auto ledgerType = "O";

// The group makes both anchors hold for the whole pattern: without it, "a|b" would become "^a|b$"
// and accept any text that starts with a. Callers trim first, since $ also matches before a final
// line break.
bool matches(const QString& text, const char* pattern) {
    return QRegularExpression(QString("^(?:%1)$").arg(pattern)).match(text).hasMatch();
}

bool isAccountNumber(const QString& text) {
    return matches(text, "[0-9]{9,18}");
}

// Eleven characters, capitals only, with a zero in fifth place: SBIN0001234 reads as SBIN, 0,
// 001234. Lower case has to be raised before the call.
bool isIfscCode(const QString& text) {
    return matches(text, "[A-Z]{4}0[A-Z0-9]{6}");
}

bool isUpiId(const QString& text) {
    return matches(text, R"([A-Za-z0-9._-]{2,64}@[A-Za-z][A-Za-z0-9]{1,32})");
}

// The values are placed by position, so their order must follow the fields of Withdrawal. It reads
// the full set of columns, which is why its callers select *.
Withdrawal withdrawalOf(const Row& row) {
    return {row.number("id"),       row.number("user_id"),   row.text("mode"), row.number("amount"),
            row.text("account_no"), row.text("ifsc"),        row.text("vpa"),  row.text("mobile"),
            row.text("state"),      row.number("created_at")};
}

} // namespace

WithdrawalCalls::WithdrawalCalls(Core& core) : core_(core) {
    core_.database.run(R"(CREATE TABLE IF NOT EXISTS withdrawals (
        id INTEGER PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users,
        mode TEXT NOT NULL,
        amount INTEGER NOT NULL,
        account_no TEXT NOT NULL,
        ifsc TEXT NOT NULL,
        vpa TEXT NOT NULL,
        mobile TEXT NOT NULL,
        state TEXT NOT NULL,
        created_at INTEGER NOT NULL))");
    core_.database.run("CREATE INDEX IF NOT EXISTS withdrawals_by_user ON withdrawals (user_id)");
    // Withdrawals were once booked under a type that the app does not know.
    core_.database.run("UPDATE ledger SET type = ? WHERE type = 'W'", {ledgerType});
    // The original creation time is passed on, so a restart does not begin the delay anew.
    for (const Row& pending : core_.database.rows("SELECT id, created_at FROM withdrawals WHERE state = 'P'"))
        schedulePayout(pending.number("id"), pending.number("created_at"));
    playerCall(core, "last-payout-details",
               [this](const Account& player, const Form& form) { return lastPayout(player, form); });
    playerCall(core, "payout_request",
               [this](const Account& player, const Form& form) { return requestPayout(player, form); });
    playerCall(core, "withdrawal_request",
               [this](const Account& player, const Form& form) { return requestWithdrawal(player, form); });
}

std::vector<Withdrawal> WithdrawalCalls::withdrawalsOf(UserId user) {
    std::vector<Withdrawal> withdrawals;
    for (const Row& row :
         core_.database.rows("SELECT * FROM withdrawals WHERE user_id = ? ORDER BY id DESC", {user}))
        withdrawals.push_back(withdrawalOf(row));
    return withdrawals;
}

// Only the rest of the delay is waited for: with a payoutDelay of 60 s, a request 45 s old waits
// 15 more, and one 90 s old gets 0 instead of -30. The subscription is kept in payouts_ under the
// withdrawal's id until payOut erases it.
void WithdrawalCalls::schedulePayout(qint64 id, qint64 createdAt) {
    const Seconds waited = static_cast<double>(core_.clock.unixMilliseconds() - createdAt) / 1000;
    payouts_[id] = core_.clock.after(std::max<Seconds>(0, core_.settings.payoutDelay - waited), [this, id] {
        doUntilSaved(core_.clock, payouts_[id], [this, id] { payOut(id); });
    });
}

// The condition on 'P' lets a repeated call leave a row that has moved on untouched. The ledger is
// not involved, as place has already taken the money. If the update throws, the erase is not
// reached and the entry in payouts_ stays.
void WithdrawalCalls::payOut(qint64 id) {
    core_.database.run("UPDATE withdrawals SET state = 'A' WHERE id = ? AND state = 'P'", {id});
    payouts_.erase(id);
}

// The newest request of the given mode counts whatever its state, so one that is still pending
// already supplies the details.
Json WithdrawalCalls::lastPayout(const Account& player, const Form& form) {
    const QString type = form.value("payout_type");
    const auto last = core_.database.row(
        "SELECT * FROM withdrawals WHERE user_id = ? AND mode = ? ORDER BY id DESC LIMIT 1",
        {player.id, type});
    if (!last) return refusal("You have not been paid this way before.");
    const Withdrawal payout = withdrawalOf(*last);
    if (type == "UPI") return success("Your last payout.", Json::object({{"vpa", payout.upiId}}));
    return success("Your last payout.",
                   Json::object({{"bankAccount", payout.accountNumber}, {"ifsc", payout.ifsc}}));
}

Json WithdrawalCalls::requestPayout(const Account& player, const Form& form) {
    Withdrawal payout{.user = player.id, .mode = form.value("payout_type")};
    if (payout.mode == "IMPS") {
        payout.accountNumber = form.value("account_no").trimmed();
        // Raised to capitals here because isIfscCode accepts nothing else, so a player may type
        // sbin0001234.
        payout.ifsc = form.value("ifsc_code").trimmed().toUpper();
        if (!isAccountNumber(payout.accountNumber))
            return refusal("Please enter an account number of 9 to 18 digits.");
        if (!isIfscCode(payout.ifsc)) return refusal("Please enter a valid IFSC code, such as SBIN0001234.");
    } else if (payout.mode == "UPI") {
        payout.upiId = form.value("vpa").trimmed();
        if (!isUpiId(payout.upiId)) return refusal("Please enter a valid UPI id, such as name@bank.");
    } else {
        return refusal("Please choose a bank transfer or UPI.");
    }
    return place(payout, form.value("amount"));
}

Json WithdrawalCalls::requestWithdrawal(const Account& player, const Form& form) {
    Withdrawal request{.user = player.id,
                       .mode = form.value("payment_type"),
                       .upiId = form.value("upi_id").trimmed(),
                       .mobile = form.value("mobile_no").trimmed()};
    if (!QStringList{"paytm", "phonepe", "google_pay"}.contains(request.mode))
        return refusal("Please choose Paytm, PhonePe or Google Pay.");
    if (!request.mobile.isEmpty() && !isMobileNumber(request.mobile))
        return refusal("Please enter a mobile number of 10 digits.");
    if (!request.upiId.isEmpty() && !isUpiId(request.upiId))
        return refusal("Please enter a valid UPI id, such as name@bank.");
    // The checks above let empty fields pass, so missing ones are caught here. Paytm needs the
    // mobile number, while the other two take either: a UPI id alone is enough for phonepe but not
    // for paytm.
    if (request.mode == "paytm" ? request.mobile.isEmpty()
                                : request.mobile.isEmpty() && request.upiId.isEmpty())
        return refusal("Either Mobile No or UPI ID Required");
    return place(request, form.value("amount"));
}

Json WithdrawalCalls::place(Withdrawal withdrawal, const QString& amountText) {
    const AmountReading reading = readAmount(amountText, highestWithdrawal);
    if (!reading.amount) return refusal(reading.complaint);
    const Money winnings = core_.ledger.balanceOf(withdrawal.user).win;
    if (*reading.amount > winnings)
        return refusal(
            QString("You can withdraw at most %1, the money that you have won.").arg(rupees(winnings)));

    withdrawal.amount = *reading.amount;
    // The row and its debit belong together, so both are written in one transaction. The row goes
    // first because the ledger reference is built from its new id: id 7 gives "withdrawal:7".
    // HistoryCalls builds the same text from the id to find the state of a ledger entry, so the
    // two forms must stay alike.
    core_.database.transaction([&] {
        withdrawal.id = core_.database.insert("INSERT INTO withdrawals (user_id, mode, amount, account_no, "
                                              "ifsc, vpa, mobile, state, created_at) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, 'P', ?)",
                                              {withdrawal.user, withdrawal.mode, withdrawal.amount,
                                               withdrawal.accountNumber, withdrawal.ifsc, withdrawal.upiId,
                                               withdrawal.mobile, core_.clock.unixMilliseconds()});
        // A refused posting is thrown, not returned, so control leaves the transaction and never
        // reaches schedulePayout or the success answer.
        if (!core_.ledger.post({withdrawal.user,
                                ledgerType,
                                QString("withdrawal:%1").arg(withdrawal.id),
                                {.win = -withdrawal.amount}}))
            throw DatabaseError("The win wallet changed under a withdrawal.");
    });
    // Set only after the transaction has ended, so no timer is started for a request that failed
    // to be written.
    schedulePayout(withdrawal.id, core_.clock.unixMilliseconds());
    return success(placed);
}

} // namespace marvolt::backend
