/*
 * Keeps users and sessions in two tables and turns their rows into Account and Session values.
 * Creating an account and verifying a session each run in one transaction with the ledger entry
 * they cause, so that a bonus and its reason are stored together or not at all. Sessions are found
 * by the digest of their token, and an unverified one counts only while it is younger than the
 * lifetime given to the constructor.
 */
#include "backend/core/Accounts.h"

#include "backend/core/Secrets.h"

namespace marvolt::backend {
namespace {

// Takes an optional so that a lookup that found nothing passes straight through. Columns are read
// by name, so a joined row serves too, as long as it holds all columns of users.
std::optional<Account> accountOf(const std::optional<Row>& row) {
    if (!row) return std::nullopt;
    return Account{.id = row->number("id"),
                   .recordId = row->text("record_id"),
                   .name = row->text("name"),
                   .username = row->text("username"),
                   .email = row->text("email"),
                   .mobile = row->text("mobile"),
                   .picturePath = row->text("picture_path"),
                   .mobileVerified = row->flag("mobile_verified"),
                   .emailVerified = row->flag("email_verified"),
                   .facebookId = row->text("facebook_id"),
                   .passwordHash = row->text("password_hash"),
                   .referredBy = row->number("referred_by"),
                   .wantsPush = row->flag("wants_push"),
                   .referralCode = row->text("referral_code"),
                   .supportToken = row->text("support_token")};
}

} // namespace

Accounts::Accounts(Database& database, Ledger& ledger, Clock& clock, Seconds unfinishedLifetime)
    : database_(database), ledger_(ledger), clock_(clock), unfinishedLifetime_(unfinishedLifetime) {
    // AUTOINCREMENT keeps SQLite from giving out a deleted user's id again. Ledger references are
    // built from these ids and are taken only once.
    database_.run(R"(CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        record_id TEXT NOT NULL UNIQUE,
        referral_code TEXT NOT NULL UNIQUE,
        support_token TEXT NOT NULL,
        name TEXT NOT NULL DEFAULT '',
        username TEXT NOT NULL DEFAULT '',
        email TEXT NOT NULL DEFAULT '',
        mobile TEXT NOT NULL DEFAULT '',
        picture_path TEXT NOT NULL DEFAULT '',
        facebook_id TEXT NOT NULL DEFAULT '',
        password_hash TEXT NOT NULL DEFAULT '',
        mobile_verified INTEGER NOT NULL DEFAULT 0,
        email_verified INTEGER NOT NULL DEFAULT 0,
        referred_by INTEGER NOT NULL DEFAULT 0,
        wants_push INTEGER NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL))");
    database_.run(R"(CREATE TABLE IF NOT EXISTS sessions (
        token_digest TEXT PRIMARY KEY,
        user_id INTEGER NOT NULL REFERENCES users,
        verified INTEGER NOT NULL,
        created_at INTEGER NOT NULL DEFAULT 0))");
    // Sessions stored before they had a time are kept if verified; the unverified ones have ended.
    if (!database_.row("SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'created_at'"))
        database_.run("ALTER TABLE sessions ADD COLUMN created_at INTEGER NOT NULL DEFAULT 0");
    // What sign-ins look up, so that they cost the same however many accounts there are.
    database_.run("CREATE INDEX IF NOT EXISTS users_by_mobile ON users (mobile)");
    database_.run("CREATE INDEX IF NOT EXISTS users_by_facebook_id ON users (facebook_id)");
    database_.run("CREATE INDEX IF NOT EXISTS users_by_referrer ON users (referred_by)");
    database_.run("CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user_id)");
    // A partial index: it holds just the unverified sessions, the ones that openSession prunes by
    // age, so verified ones add nothing to it.
    database_.run(
        "CREATE INDEX IF NOT EXISTS unverified_sessions ON sessions (created_at) WHERE NOT verified");
}

Account Accounts::create(Account account) {
    account.recordId = randomHex(12);
    account.supportToken = randomHex(16);
    // The search for a free code and the insert share one transaction with the bonus. If any step
    // throws, no half-made account remains.
    database_.transaction([&] {
        // Codes are short enough to be typed, so that two accounts now and then draw the same one.
        do account.referralCode = drawReferralCode();
        while (database_.row("SELECT 1 FROM users WHERE referral_code = ?", {account.referralCode}));
        // Only the values that save leaves alone are inserted here; the other columns take their
        // defaults until save fills them. The new id must be set first, since both save and the
        // bonus use it.
        account.id = database_.insert(
            "INSERT INTO users (record_id, referral_code, support_token, created_at) VALUES (?, ?, ?, ?)",
            {account.recordId, account.referralCode, account.supportToken, clock_.unixMilliseconds()});
        save(account);
        // Account 42 gets the reference "welcome:42", so the ledger can credit its welcome only
        // once.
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

std::optional<Account> Accounts::byMobile(const QString& mobile) {
    // Accounts without a number all store '', so an empty argument must match none of them.
    return accountOf(database_.row("SELECT * FROM users WHERE mobile = ? AND mobile != ''", {mobile}));
}

std::optional<Account> Accounts::byFacebookId(const QString& facebookId) {
    // The column is not unique. When several accounts share an id, row() takes the first result,
    // which is the newest account.
    return accountOf(database_.row(
        "SELECT * FROM users WHERE facebook_id = ? AND facebook_id != '' ORDER BY id DESC", {facebookId}));
}

std::optional<Account> Accounts::byReferralCode(const QString& code) {
    // Lets a code be typed in small letters. Whatever replaces drawReferralCode must therefore
    // give capitals, or its codes will not be found here.
    return accountOf(database_.row("SELECT * FROM users WHERE referral_code = ?", {code.toUpper()}));
}

void Accounts::save(const Account& account) {
    // Overwrites all these columns from the copy given, so a copy read before another change would
    // undo that change. An unknown id changes nothing.
    database_.run("UPDATE users SET name = ?, username = ?, email = ?, mobile = ?, picture_path = ?, "
                  "mobile_verified = ?, email_verified = ?, facebook_id = ?, password_hash = ?, "
                  "referred_by = ?, wants_push = ? WHERE id = ?",
                  {account.name, account.username, account.email, account.mobile, account.picturePath,
                   account.mobileVerified, account.emailVerified, account.facebookId, account.passwordHash,
                   account.referredBy, account.wantsPush, account.id});
}

std::vector<Account> Accounts::referralsOf(UserId user) {
    std::vector<Account> referred;
    // Referrals whose number is not yet verified are left out, as their bonus has not been posted
    // either.
    for (const Row& row :
         database_.rows("SELECT * FROM users WHERE referred_by = ? AND mobile_verified ORDER BY id", {user}))
        referred.push_back(*accountOf(row));
    return referred;
}

QString Accounts::openSession(UserId user, bool verified) {
    // Unfinished sign-ins are pruned as new ones begin, so that they cannot pile up.
    database_.run("DELETE FROM sessions WHERE NOT verified AND created_at < ?", {unfinishedSince()});
    // The plain token exists only in this return value; the table gets its digest, so a lost token
    // cannot be read back.
    QString token = randomHex(32);
    database_.run("INSERT INTO sessions (token_digest, user_id, verified, created_at) VALUES (?, ?, ?, ?)",
                  {digestOf(token), user, verified, clock_.unixMilliseconds()});
    return token;
}

std::optional<Session> Accounts::sessionOf(const QString& token) {
    // An expired session is passed over even if it has not been pruned yet. The bound mirrors
    // openSession, which deletes what is older than the same moment. created_at needs its table's
    // name because users has a column called that too.
    const auto row = database_.row("SELECT users.*, verified FROM sessions JOIN users ON users.id = user_id "
                                   "WHERE token_digest = ? AND (verified OR sessions.created_at >= ?)",
                                   {digestOf(token), unfinishedSince()});
    if (!row) return std::nullopt;
    return Session{*accountOf(row), row->flag("verified")};
}

std::optional<Account> Accounts::playerOf(const QString& token) {
    const auto session = sessionOf(token);
    // An unverified session gives nothing here, although sessionOf finds it.
    return session && session->verified ? std::optional(session->account) : std::nullopt;
}

void Accounts::verifySession(const QString& token) {
    const auto session = sessionOf(token);
    // An unknown or expired token is ignored without a word to the caller.
    if (!session) return;
    const Account& account = session->account;
    database_.transaction([&] {
        database_.run("UPDATE sessions SET verified = 1 WHERE token_digest = ?", {digestOf(token)});
        database_.run("UPDATE users SET mobile_verified = 1 WHERE id = ?", {account.id});
        // Leaves only the lambda: the two updates are still committed.
        if (account.referredBy == 0) return;
        // The reference names the referred account, not the session. If account 7 verifies a
        // second session, "referral:7" is already taken and its referrer is not paid again.
        ledger_.post(
            {account.referredBy, "REF", QString("referral:%1").arg(account.id), {.main = referralBonus}});
    });
}

qint64 Accounts::unfinishedSince() const {
    // The lifetime is in seconds and the clock in milliseconds: at 1,000,000 with a lifetime of
    // 600, the result is 400,000.
    return clock_.unixMilliseconds() - static_cast<qint64>(unfinishedLifetime_ * 1000);
}

void Accounts::closeSessionsOf(UserId user) {
    // Ends verified and unverified sessions alike.
    database_.run("DELETE FROM sessions WHERE user_id = ?", {user});
}

} // namespace marvolt::backend
