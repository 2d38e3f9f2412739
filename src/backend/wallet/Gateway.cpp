/*
 * Stores deposits in the database and moves them from pending to an end state. All changes of
 * state go through settle, which also posts a paid amount to the ledger; notices, the app's
 * reports and the expiry all end there. A single wait is kept for the oldest pending deposit, and
 * set anew after each expiry run. The notices of both gateways are brought into one common form,
 * so that the same checks apply to them.
 */
#include "backend/wallet/Gateway.h"

#include "backend/core/Secrets.h"
#include "backend/core/TimedWork.h"
#include "wire/GatewaySignature.h"

namespace marvolt::backend {
namespace {

// In the order of Deposit::State, whose values serve as indexes: Cancelled is 3 and gives "C". The
// state column stores these codes, so rows already written depend on them.
constexpr std::array stateCodes{"P", "S", "F", "C"};

Deposit depositOf(const Row& row) {
    const auto state = std::ranges::find(stateCodes, row.text("state"));
    return {row.text("id"),
            row.number("user_id"),
            row.text("type"),
            row.number("amount"),
            row.text("mode"),
            static_cast<Deposit::State>(state == stateCodes.end() ? 0 : state - stateCodes.begin()),
            row.number("created_at")};
}

/// How the gateway names a result: PayU in lower case, Cashfree in capitals.
std::optional<Deposit::State> stateNamed(const QString& name) {
    const QString result = name.toUpper();
    if (result == "SUCCESS") return Deposit::State::Paid;
    if (result == "FAILURE" || result == "FAILED") return Deposit::State::Failed;
    if (result == "CANCELLED") return Deposit::State::Cancelled;
    // Other words, such as "pending", name no end state, and answer then leaves the deposit as it
    // is.
    return std::nullopt;
}

HttpResponse noticeAnswer(int status, const QString& message) {
    return jsonResponse(reply(status == 200 ? 1 : 0, message), status);
}

} // namespace

QString Deposit::stateCode() const {
    return stateCodes.at(static_cast<std::size_t>(state));
}

Gateway::Gateway(Core& core) : core_(core) {
    core_.database.run(R"(CREATE TABLE IF NOT EXISTS deposits (
        id TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users,
        type TEXT NOT NULL,
        amount INTEGER NOT NULL,
        mode TEXT NOT NULL,
        state TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        confirmed INTEGER NOT NULL DEFAULT 0))");
    // Of the deposits stored before the app's confirmations were kept, those that had ended count as told.
    if (!core_.database.row("SELECT 1 FROM pragma_table_info('deposits') WHERE name = 'confirmed'")) {
        // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so the column has to be
        // added here; a new table has it already.
        core_.database.run("ALTER TABLE deposits ADD COLUMN confirmed INTEGER NOT NULL DEFAULT 0");
        core_.database.run("UPDATE deposits SET confirmed = 1 WHERE state != 'P'");
    }
    core_.database.run("CREATE INDEX IF NOT EXISTS deposits_by_user ON deposits (user_id)");
    // Holds the pending rows alone, sorted by time, so that finding the oldest or the overdue need
    // not read the whole history.
    core_.database.run(
        "CREATE INDEX IF NOT EXISTS pending_deposits ON deposits (created_at) WHERE state = 'P'");
    // Those left pending when the backend last stopped are waited for as if it had run on.
    awaitOldestUnpaid();
    // The gateway posts its notices as forms, like the app; they carry no session.
    core_.router.page(
        "/api/payu-notify",
        [this](const QString&, const HttpRequest& request) { return answerCardNotice(request.form()); },
        {"POST"});
    core_.router.page(
        "/api/cf-notify",
        [this](const QString&, const HttpRequest& request) { return answerOrderNotice(request.form()); },
        {"POST"});
}

Deposit Gateway::open(UserId user, const QString& type, Money amount, const QString& mode) {
    const Deposit deposit{type.toLower() + randomHex(10), user, type, amount, mode, Deposit::State::Pending,
                          core_.clock.unixMilliseconds()};
    core_.database.run("INSERT INTO deposits (id, user_id, type, amount, mode, state, created_at) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {deposit.id, user, type, amount, mode, deposit.stateCode(), deposit.createdAt});
    // A wait already set is for an older deposit, which falls due first, as the lifetime is the
    // same for all.
    if (!unpaidExpiry_) awaitOldestUnpaid();
    return deposit;
}

void Gateway::failUnpaid() {
    // The lifetime is in seconds, the stored times in milliseconds: with a lifetime of 60,
    // whatever was opened 60,000 ms ago or earlier fails now.
    const qint64 openedBy =
        core_.clock.unixMilliseconds() - static_cast<qint64>(core_.settings.unpaidDepositLifetime * 1000);
    for (const Row& row :
         core_.database.rows("SELECT id FROM deposits WHERE state = 'P' AND created_at <= ?", {openedBy}))
        settle(row.text("id"), Deposit::State::Failed, false);
    awaitOldestUnpaid();
}

void Gateway::awaitOldestUnpaid() {
    const auto oldest =
        core_.database.row("SELECT min(created_at) AS opened FROM deposits WHERE state = 'P'");
    // min over no rows still yields one row, holding NULL, hence the test for empty text. Dropping
    // the wait lets the next open set a new one.
    if (!oldest || oldest->text("opened").isEmpty()) return unpaidExpiry_.reset();
    const qint64 dueAt =
        oldest->number("opened") + static_cast<qint64>(core_.settings.unpaidDepositLifetime * 1000);
    // Never below zero, for a deposit that fell due while the backend was stopped. One opened 20
    // seconds ago with a lifetime of 60 waits 40.
    const Seconds wait =
        std::max<Seconds>(0, static_cast<double>(dueAt - core_.clock.unixMilliseconds()) / 1000);
    unpaidExpiry_ = core_.clock.after(
        wait, [this] { doUntilSaved(core_.clock, *unpaidExpiry_, [this] { failUnpaid(); }); });
}

std::optional<Deposit> Gateway::find(const QString& id) {
    const auto row = core_.database.row("SELECT * FROM deposits WHERE id = ?", {id});
    return row ? std::optional(depositOf(*row)) : std::nullopt;
}

std::vector<Deposit> Gateway::depositsOf(UserId user) {
    std::vector<Deposit> deposits;
    // rowid puts the later insert first where two deposits share a millisecond.
    for (const Row& row : core_.database.rows(
             "SELECT * FROM deposits WHERE user_id = ? ORDER BY created_at DESC, rowid DESC", {user}))
        deposits.push_back(depositOf(row));
    return deposits;
}

// Pending may go to any end state, and Failed or Cancelled to Paid on the gateway's word; Paid is
// final. So a deposit of 500 that expired as "F" and is then reported paid turns to "S" and posts
// 500. An unknown id gives nullopt, and asking for Pending changes nothing.
std::optional<Deposit> Gateway::settle(const QString& id, Deposit::State state, bool gatewaysWord) {
    // The new state and the ledger entry share one transaction, so that a deposit is not stored as
    // paid without its credit.
    core_.database.transaction([&] {
        const auto deposit = find(id);
        if (!deposit || state == Deposit::State::Pending || deposit->state == Deposit::State::Paid) return;
        const bool overrulesApp = gatewaysWord && state == Deposit::State::Paid;
        if (deposit->state != Deposit::State::Pending && !overrulesApp) return;
        Deposit settled = *deposit;
        settled.state = state;
        core_.database.run("UPDATE deposits SET state = ? WHERE id = ?", {settled.stateCode(), id});
        if (state == Deposit::State::Paid)
            core_.ledger.post({deposit->user, deposit->type, "deposit:" + id, {.main = deposit->amount}});
    });
    return find(id);
}

bool Gateway::confirmOnce(const QString& id) {
    // Tests and sets in one statement: the first call changes one row, while a repeat or an
    // unknown id changes none and gives false.
    return core_.database.run("UPDATE deposits SET confirmed = 1 WHERE id = ? AND confirmed = 0", {id}) == 1;
}

QString Gateway::sign(const QStringList& values) const {
    return gatewaySignature(core_.gatewayKey, values);
}

bool Gateway::isSigned(const QStringList& values, const QString& signature) const {
    return isGatewaySignature(core_.gatewayKey, values, signature);
}

// Includes the id, amount and status that answer acts on, so none of them is taken unsigned.
QStringList Gateway::cardNoticeValues(const Form& notice) {
    return {notice.value("txnid"), notice.value("amount"), notice.value("status"), notice.value("mihpayid")};
}

QStringList Gateway::orderNoticeValues(const Form& notice) {
    QStringList values;
    for (const char* name :
         {"orderId", "orderAmount", "referenceId", "txStatus", "paymentMode", "txMsg", "txTime"})
        values.append(notice.value(name));
    return values;
}

HttpResponse Gateway::answerCardNotice(const Form& notice) {
    return answer({cardNoticeValues(notice), notice.value("hash"), notice.value("txnid"),
                   notice.value("status"), notice.value("amount"), "No such payment."});
}

HttpResponse Gateway::answerOrderNotice(const Form& notice) {
    return answer({orderNoticeValues(notice), notice.value("signature"), notice.value("orderId"),
                   notice.value("txStatus"), notice.value("orderAmount"), "No such order."});
}

HttpResponse Gateway::answer(const Notice& notice) {
    // The signature comes first, so a caller without the key learns nothing about which ids exist.
    if (!isSigned(notice.signedValues, notice.signature)) return noticeAnswer(403, "Not signed.");
    const auto deposit = find(notice.id);
    const auto state = stateNamed(notice.status);
    if (!deposit || !state) return noticeAnswer(404, notice.unknown);
    // The amount is the deposit's own: a notice of another amount is somebody else's mistake.
    if (notice.amount != QString::number(deposit->amount)) return noticeAnswer(409, "Wrong amount.");
    // A repeated notice of a paid deposit changes nothing here and is still answered with 200.
    settle(deposit->id, *state);
    return noticeAnswer(200, "Noted.");
}

} // namespace marvolt::backend
