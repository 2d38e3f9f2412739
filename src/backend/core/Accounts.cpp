#include "backend/core/Accounts.h"

#include "backend/core/Secrets.h"

namespace marvolt::backend {
namespace {

std::optional<Account> accountOf(const std::optional<Row>& row) {
    if (!row) return std::nullopt;
    return Account{row->number("id"),        row->text("record_id"), row->text("name"),
                   row->text("username"),    row->text("email"),     row->text("mobile"),
                   row->text("picture_path")};
}

} // namespace

Accounts::Accounts(Database& database, Ledger& ledger, Clock& clock)
    : database_(database), ledger_(ledger), clock_(clock) {
    database_.run(R"(CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        record_id TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        username TEXT NOT NULL,
        email TEXT NOT NULL,
        mobile TEXT NOT NULL,
        picture_path TEXT NOT NULL,
        created_at INTEGER NOT NULL))");
    database_.run(R"(CREATE TABLE IF NOT EXISTS sessions (
        token_digest TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users,
        verified INTEGER NOT NULL))");
}

Account Accounts::create(Account account) {
    account.recordId = randomHex(12);
    database_.transaction([&] {
        account.id =
            database_.insert("INSERT INTO users (record_id, name, username, email, mobile, picture_path, "
                             "created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
                             {account.recordId, account.name, account.username, account.email, account.mobile,
                              account.picturePath, clock_.unixMilliseconds()});
        ledger_.post({account.id, "B", QString("welcome:%1").arg(account.id), {.main = welcomeBonus}});
    });
    return account;
}

std::optional<Account> Accounts::byId(UserId id) {
    return accountOf(database_.row("SELECT * FROM users WHERE id = ?", {id}));
}

std::optional<Account> Accounts::byRecordId(const QString& recordId) {
    return accountOf(database_.row("SELECT * FROM users WHERE record_id = ?", {recordId}));
}

QString Accounts::openSession(UserId user, bool verified) {
    QString token = randomHex(32);
    database_.run("INSERT INTO sessions VALUES (?, ?, ?)", {digestOf(token), user, verified});
    return token;
}

std::optional<Session> Accounts::sessionOf(const QString& token) {
    const auto row = database_.row("SELECT users.*, verified FROM sessions JOIN users ON users.id = user_id "
                                   "WHERE token_digest = ?",
                                   {digestOf(token)});
    if (!row) return std::nullopt;
    return Session{*accountOf(row), row->flag("verified")};
}

std::optional<Account> Accounts::playerOf(const QString& token) {
    const auto session = sessionOf(token);
    return session && session->verified ? std::optional(session->account) : std::nullopt;
}

} // namespace marvolt::backend
