// The user record that every way of signing in receives. It is read whole before any of it is stored.
#pragma once

#include "shell/settings/GameDefaults.h"

namespace marvolt {

struct UserRecord {
    /// How one flow treats the members. Those that it does not name are required.
    struct Reader {
        QStringList optional = {};
        QStringList ignored = {};
        /// Flags must be true or false, and not texts that say so.
        bool strictFlags = false;
    };

    static std::optional<UserRecord> read(const Json& data, const Reader& reader);
    void storeIn(GameDefaults& defaults) const;

    std::optional<QString> token, username, recordId, name, picture, referralCode, email, mobile, numericId,
        supportToken, facebookId;
    std::optional<bool> otpVerified, emailVerified, isNameValid;
    std::optional<double> mainWallet, winWallet;
    std::optional<int> totalMatch, totalWin;
};

} // namespace marvolt
