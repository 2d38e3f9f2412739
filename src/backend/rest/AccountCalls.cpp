/*
 * Holds the session check, user record and text checks that account calls share. A guarded call
 * looks up its form's token at each request, then runs its handler with the account found or
 * answers that the session has ended. The user record draws on accounts, ledger and stakes, and
 * can be built for a token without a player.
 */
#include "backend/rest/AccountCalls.h"

#include <QRegularExpression>

namespace marvolt::backend {
namespace {

// Anchoring makes the pattern cover the whole text, so eleven digits do not pass as a ten-digit
// number.
bool matches(const QString& text, const QString& pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

} // namespace

Json sessionEnded() {
    return reply(3, "Your session has ended. Please log in again.");
}

void playerCall(Core& core, const QString& name, std::function<Json(Account, const Form&)> call) {
    // The router keeps this handler with a reference to `core`, so `core` has to outlive it.
    core.router.api(name, [&core, call = std::move(call)](const Form& form) {
        const auto player = core.accounts.playerOf(form.value("token"));
        return player ? call(*player, form) : sessionEnded();
    });
}

Json userRecord(Core& core, const QString& token) {
    const auto player = core.accounts.playerOf(token);
    // Without a player a default account fills the record, and `numeric_id` is then left empty
    // instead of showing its id.
    const Account account = player.value_or(Account());
    const Balance balance = core.ledger.balanceOf(account.id);
    const Stakes::Tally tally = core.stakes.tallyOf(account.id);
    return Json::object({{"token", token},
                         {"otp_verified", player.has_value()},
                         {"email_verified", account.emailVerified},
                         {"isNameValid", isPersonalName(account.name)},
                         {"username", account.username},
                         {"_id", account.recordId},
                         {"name", account.name},
                         {"profilepic", core.addressOf(account.picturePath)},
                         {"referral_code", account.referralCode},
                         {"email", account.email},
                         {"mobileno", account.mobile},
                         {"numeric_id", player ? QString::number(account.id) : QString()},
                         {"main_wallet", balance.main},
                         {"win_wallet", balance.win},
                         {"total_match", tally.played},
                         {"total_win", tally.won},
                         {"web_token", account.supportToken},
                         {"facebook_id", account.facebookId}});
}

bool isMobileNumber(const QString& text) {
    return matches(text, "[0-9]{10}");
}

bool isEmailAddress(const QString& text) {
    return matches(text, R"([^@\s]{1,64}@[^@\s]{1,120}\.[^@\s]{2,24})");
}

bool isDisplayName(const QString& text) {
    return matches(text, R"([^\p{Cc}]{1,40})");
}

bool isPersonalName(const QString& text) {
    // One letter and 1 to 39 further characters: "Al" passes, "A" and "'Al" do not.
    return matches(text, R"(\p{L}[\p{L}\p{M} .'-]{1,39})");
}

} // namespace marvolt::backend
