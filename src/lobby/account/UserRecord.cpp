/*
 * Turns a sign-in reply into a record and copies that record into the stored defaults. read()
 * converts all members in one go under the caller's Reader, so a failure gives no record and
 * storeIn() never sees half of one. Members left empty pass through storeIn() without touching
 * what is stored.
 */
#include "lobby/account/UserRecord.h"

namespace marvolt {
namespace {

UserRecord readMembers(const Json& data, const UserRecord::Reader& reader) {
    const auto member = [&](const char* key, auto take) {
        // An ignored member is not even looked at, so a malformed one cannot spoil the record.
        // With "win_wallet" optional, a reply without it gives an empty value; if present, it is
        // converted like a required one.
        const bool skipped =
            reader.ignored.contains(key) || (reader.optional.contains(key) && !data.has(key));
        return skipped ? std::nullopt : std::optional(std::invoke(take, data[key]));
    };
    const auto text = [&](const char* key) { return member(key, &Json::asText); };
    const auto money = [&](const char* key) { return member(key, &Json::asNumber); };
    const auto count = [&](const char* key) {
        return member(key, [](const Json& n) { return n.asInteger(0); });
    };
    const auto flag = [&](const char* key) {
        return member(key, reader.strictFlags ? &Json::boolean : &Json::asBoolean);
    };

    return {.token = text("token"),
            .username = text("username"),
            .recordId = text("_id"),
            .name = text("name"),
            .picture = text("profilepic"),
            .referralCode = text("referral_code"),
            .email = text("email"),
            .mobile = text("mobileno"),
            .numericId = text("numeric_id"),
            .supportToken = text("web_token"),
            .facebookId = text("facebook_id"),
            .otpVerified = flag("otp_verified"),
            .emailVerified = flag("email_verified"),
            .isNameValid = flag("isNameValid"),
            .mainWallet = money("main_wallet"),
            .winWallet = money("win_wallet"),
            .totalMatch = count("total_match"),
            .totalWin = count("total_win")};
}

// Tests whether a value is there, not what it is: false, 0 and an empty text are stored, and an
// absent member keeps the earlier value.
void store(auto& place, const auto& value) {
    if (value) place.set(*value);
}

} // namespace

std::optional<UserRecord> UserRecord::read(const Json& data, const Reader& reader) {
    const auto record = tryRead(data, [&](const Json& json) { return readMembers(json, reader); });
    // The token is needed whatever the Reader says: a record whose token is skipped or empty is
    // refused.
    return record && !record->token.value_or("").isEmpty() ? record : std::nullopt;
}

void UserRecord::storeIn(GameDefaults& defaults) const {
    store(defaults.AUTH_KEY, token);
    store(defaults.MOBILE_VERIFIED, otpVerified);
    store(defaults.EMAIL_VERIFIED, emailVerified);
    store(defaults.IsNameValid, isNameValid);
    store(defaults.USERNAME, username);
    store(defaults.MYUSERID, recordId);
    store(defaults.FULLNAME, name);
    // One picture fills both settings, which keeps them in step.
    store(defaults.PROFILEPIC, picture);
    store(defaults.AvatarLink, picture);
    store(defaults.REFCODE, referralCode);
    store(defaults.EMAIL, email);
    store(defaults.PHONE, mobile);
    store(defaults.USERID, numericId);
    store(defaults.WALLET, mainWallet);
    store(defaults.WINAMOUNT, winWallet);
    store(defaults.TOTALMATCH, totalMatch);
    store(defaults.TOTALWINMATCH, totalWin);
    store(defaults.customerSupportToken, supportToken);
}

} // namespace marvolt
