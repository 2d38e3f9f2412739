// Users and their sessions.
#pragma once

#include "backend/core/Ledger.h"
#include "backend/core/Secrets.h"

namespace marvolt::backend {

struct Account {
    /// Also the "numeric_id" of the user record.
    UserId id = 0;
    /// The "_id" of the user record, by which players name each other.
    QString recordId;
    QString name;
    QString username;
    QString email;
    QString mobile;
    /// A path on this backend, or empty.
    QString picturePath;

    /// Until a code sent to the number has been entered, another sign-up may take the account over.
    bool mobileVerified = false;
    bool emailVerified = false;
    QString facebookId;
    /// Empty until a password has been set.
    QString passwordHash;
    /// Whose referral code was given at sign-up, or 0.
    UserId referredBy = 0;
    bool wantsPush = false;

    // These two are made with the account, like its ids.
    QString referralCode;
    QString supportToken;
};

struct Session {
    Account account;
    bool verified = false;
};

class Accounts {
public:
    static constexpr Money welcomeBonus = 500;
    static constexpr Money referralBonus = 1;

    /// A session whose code has not been entered within `unfinishedLifetime` ends.
    Accounts(Database& database, Ledger& ledger, Clock& clock, Seconds unfinishedLifetime);

    /// Stores the account under new ids, and credits the welcome bonus.
    Account create(Account account);
    std::optional<Account> byId(UserId id);
    std::optional<Account> byRecordId(const QString& recordId);
    std::optional<Account> byMobile(const QString& mobile);
    std::optional<Account> byFacebookId(const QString& facebookId);
    std::optional<Account> byReferralCode(const QString& code);
    /// Stores everything but what was made with the account.
    void save(const Account& account);

    /// Those who signed up with the user's code and confirmed their number, oldest first. Each has earned the
    /// user `referralBonus`, as a ledger entry of type "REF".
    std::vector<Account> referralsOf(UserId user);

    /// Gives the token. A session is verified once its one-time code has been entered.
    QString openSession(UserId user, bool verified);
    std::optional<Session> sessionOf(const QString& token);
    /// The account of a verified session: the only kind that may play or touch money.
    std::optional<Account> playerOf(const QString& token);
    /// The session's code has been entered, which also confirms the account's number.
    void verifySession(const QString& token);
    void closeSessionsOf(UserId user);

    /// A new account's referral code is drawn from this until it is one that no account has.
    std::function<QString()> drawReferralCode = [] { return randomHex(4).toUpper(); };

private:
    /// The oldest moment at which an unverified session that is still open can have begun.
    qint64 unfinishedSince() const;

    Database& database_;
    Ledger& ledger_;
    Clock& clock_;
    const Seconds unfinishedLifetime_;
};

} // namespace marvolt::backend
