// Users and their sessions.
#pragma once

#include "backend/core/Ledger.h"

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
};

struct Session {
    Account account;
    bool verified = false;
};

class Accounts {
public:
    static constexpr Money welcomeBonus = 500;

    Accounts(Database& database, Ledger& ledger, Clock& clock);

    /// Stores the account under new ids, and credits the welcome bonus.
    Account create(Account account);
    std::optional<Account> byId(UserId id);
    std::optional<Account> byRecordId(const QString& recordId);

    /// Gives the token. A session is verified once its one-time code has been entered.
    QString openSession(UserId user, bool verified);
    std::optional<Session> sessionOf(const QString& token);
    /// The account of a verified session: the only kind that may play or touch money.
    std::optional<Account> playerOf(const QString& token);

private:
    Database& database_;
    Ledger& ledger_;
    Clock& clock_;
};

} // namespace marvolt::backend
