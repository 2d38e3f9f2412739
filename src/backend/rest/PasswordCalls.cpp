/*
 * Lets a player set a password either with a code sent to the account's mobile number or with the
 * old password. Asking for a code and resetting work without a session and find the account by
 * number; changing needs a session. Both ways end in `store`, which hashes the new password and
 * saves the account.
 */
#include "backend/rest/PasswordCalls.h"

#include "backend/core/Secrets.h"
#include "backend/rest/AccountCalls.h"

namespace marvolt::backend {
namespace {

constexpr int shortestPassword = 6;
constexpr auto tooShort = "A password needs at least 6 characters.";

// Sending and resetting must build the same key, or the code would not be found. Each account has
// one, so a newer password code replaces the older.
QString purposeOf(const Account& account) {
    return "password:" + account.recordId;
}

} // namespace

PasswordCalls::PasswordCalls(Core& core, OneTimeCodes& codes) : core_(core), codes_(codes) {
    core.router.api("get-otp",
                    [this](const Form& form) { return sendCode(form.value("mobile_no").trimmed()); });
    core.router.api("otp-pass-reset", [this](const Form& form) { return reset(form); });
    playerCall(core, "password_update",
               [this](const Account& player, const Form& form) { return change(player, form); });
}

Json PasswordCalls::sendCode(const QString& mobile) {
    const auto account = core_.accounts.byMobile(mobile);
    if (!account) return refusal(unknownMobileNumber);
    const OneTimeCodes::Issued issued = codes_.issue(purposeOf(*account), account->mobile);
    if (issued.code.isEmpty()) return refusal(issued.complaint);
    core_.outbox.sendText(mobile, "Your Marvolt password code is " + issued.code);
    return success("We have sent a code to " + mobile);
}

Json PasswordCalls::reset(const Form& form) {
    const auto account = core_.accounts.byMobile(form.value("mobile_no").trimmed());
    if (!account) return refusal(unknownMobileNumber);
    // Checked before redeeming, because a right code is used up at once and a password that is too
    // short would waste it.
    if (form.value("password").size() < shortestPassword) return refusal(tooShort);
    const auto verdict = codes_.redeem(purposeOf(*account), form.value("otp"));
    return verdict.complaint.isEmpty() ? store(*account, form.value("password")) : refusal(verdict.complaint);
}

Json PasswordCalls::change(const Account& player, const Form& form) {
    // Without a stored hash there is no old password to compare, so the player is sent to the
    // reset by code.
    if (player.passwordHash.isEmpty())
        return refusal("You have no password yet. Set one with \"Forgot password?\" on the login screen.");
    if (!passwordMatches(form.value("old_password"), player.passwordHash))
        return refusal("The old password is not right.");
    if (form.value("new_password").size() < shortestPassword) return refusal(tooShort);
    return store(player, form.value("new_password"));
}

// Works on its own copy of the account; the change lasts only through `save`.
Json PasswordCalls::store(Account account, const QString& password) {
    account.passwordHash = hashPassword(password, core_.passwordRounds);
    core_.accounts.save(account);
    return success("Your password has been changed.");
}

} // namespace marvolt::backend
