/*
 * Opens sessions and confirms them by a code sent to the mobile number. Sign-up and login both
 * open an unconfirmed session and hand its token to the app, along with a code bound to that
 * token. The app returns both to verifyCode, which confirms the session and answers as autoLogin
 * does. Facebook login sends no code: its session counts as confirmed just when the account's
 * number has been verified before.
 */
#include "backend/rest/SignInCalls.h"

#include "backend/core/Secrets.h"
#include "backend/rest/AccountCalls.h"

namespace marvolt::backend {
namespace {

constexpr auto unconfirmedFacebookId = "Facebook did not confirm this login.";

/// The app's stand-in for Facebook derives the id from the token, so there is nobody else to ask.
bool facebookConfirms(const Form& form) {
    // The id must equal the first 24 characters of the token's digest. An empty token confirms
    // nothing.
    const QString token = form.value("access_token");
    return !token.isEmpty() && digestOf(token).left(24) == form.value("facebook_id");
}

// Binds a code to one session, so that a code issued for one token is not redeemed with another.
// The digest keeps the token itself out of the purpose.
QString purposeOf(const QString& token) {
    return "session:" + digestOf(token);
}

} // namespace

// The header initialises accounts_ from core_, so core_ must stay declared before it.
SignInCalls::SignInCalls(Core& core, OneTimeCodes& codes, Portraits& portraits)
    : core_(core), codes_(codes), portraits_(portraits) {
    Router& router = core.router;
    router.api("signup", [this](const Form& form) { return signUp(form); });
    router.api("login", [this](const Form& form) { return login(form); });
    router.api("fb_login", [this](const Form& form) { return facebookLogin(form); });
    router.api("send_otp", [this](const Form& form) { return resendCode(form.value("token")); });
    router.api("otp_verify",
               [this](const Form& form) { return verifyCode(form.value("token"), form.value("otp")); });
    router.api("auto_login", [this](const Form& form) { return autoLogin(form.value("token")); });
}

// All checks come before the first write, so an applicant refused by one of them leaves no
// picture, account or session behind. The user name falls back to the name when it is missing or
// blank.
Json SignInCalls::signUp(const Form& form) {
    const auto field = [&](const char* name) { return form.value(name).trimmed(); };
    Account account{.name = field("name"),
                    .username = field(field("username").isEmpty() ? "name" : "username"),
                    .email = field("email"),
                    .mobile = field("mobile_no"),
                    .facebookId = form.value("facebook_id")};
    // A facebook_id that is present must be confirmed, even an empty one; a sign-up without
    // Facebook leaves the field out.
    if (form.has("facebook_id") && !facebookConfirms(form)) return refusal(unconfirmedFacebookId);
    if (const auto complaint = complaintAbout(account)) return refusal(*complaint);
    // Asked here as well as in sendCode, because by then the account would have been written and a
    // session opened for a number that has to wait.
    if (const auto wait = codes_.refusalFor(account.mobile)) return refusal(*wait);
    if (const QString code = field("referral_code"); !code.isEmpty()) {
        const auto referrer = accounts_.byReferralCode(code);
        if (!referrer) return refusal("This referral code is not valid.");
        account.referredBy = referrer->id;
    }
    account.picturePath = portraits_.keep(form.bytes("profile_pic"));

    // complaintAbout has refused numbers with a verified account, so an account found here is a
    // sign-up that was never finished. It is taken over under its old id, and its sessions are
    // closed first, as their tokens would otherwise lead into the new applicant's account.
    if (const auto unfinished = accounts_.byMobile(account.mobile)) {
        account.id = unfinished->id;
        accounts_.closeSessionsOf(account.id);
        accounts_.save(account);
    } else {
        account = accounts_.create(account);
    }
    const QString token = accounts_.openSession(account.id, false);
    return sendCode(account, token,
                    Json::object({{"token", token}, {"numeric_id", QString::number(account.id)}}));
}

// Gives the first complaint, or nothing when the applicant may sign up. Only a verified account
// holds its number or Facebook user: after an abandoned sign-up, the same number can be used
// again. The e-mail address may be empty, but not malformed.
std::optional<QString> SignInCalls::complaintAbout(const Account& applicant) {
    const auto isTaken = [](const std::optional<Account>& holder) {
        return holder && holder->mobileVerified;
    };
    if (!isDisplayName(applicant.name) || !isDisplayName(applicant.username)) return badDisplayName;
    if (!applicant.email.isEmpty() && !isEmailAddress(applicant.email)) return badEmailAddress;
    if (!isMobileNumber(applicant.mobile)) return "Please enter a valid mobile number.";
    if (isTaken(accounts_.byMobile(applicant.mobile)))
        return "This mobile number has an account. Please log in.";
    if (isTaken(accounts_.byFacebookId(applicant.facebookId))) return "This Facebook user has an account.";
    return std::nullopt;
}

Json SignInCalls::login(const Form& form) {
    auto account = accounts_.byMobile(form.value("mobile_no").trimmed());
    if (!account) return refusal(unknownMobileNumber);
    // Checked before the session is opened, so that a number that must wait does not gather
    // sessions without a code.
    if (const auto wait = codes_.refusalFor(account->mobile)) return refusal(*wait);
    if (!account->mobileVerified) {
        // Whoever began the sign-up never proved the number, and must keep no way into its owner's account.
        account->facebookId.clear();
        accounts_.save(*account);
    }
    const QString token = accounts_.openSession(account->id, false);
    return sendCode(*account, token, Json::object({{"token", token}}));
}

Json SignInCalls::facebookLogin(const Form& form) {
    if (!facebookConfirms(form)) return refusal(unconfirmedFacebookId);
    const auto account = accounts_.byFacebookId(form.value("facebook_id"));
    // The 2 sets this reply apart from a refusal: the Facebook user is confirmed but has no
    // account yet.
    if (!account) return reply(2, "Please sign up.");
    return autoLogin(accounts_.openSession(account->id, account->mobileVerified));
}

// The session keeps its token, which the app already has, so the reply carries no data.
Json SignInCalls::resendCode(const QString& token) {
    const auto session = accounts_.sessionOf(token);
    return session ? sendCode(session->account, token) : sessionEnded();
}

Json SignInCalls::verifyCode(const QString& token, const QString& code) {
    // The code is redeemed before the session is touched, so a wrong one leaves the session
    // unconfirmed. The token must be the one that the code was issued for.
    const auto verdict = codes_.redeem(purposeOf(token), code);
    if (!verdict.complaint.isEmpty()) return refusal(verdict.complaint);
    accounts_.verifySession(token);
    return autoLogin(token);
}

Json SignInCalls::autoLogin(const QString& token) {
    return accounts_.sessionOf(token) ? success("Welcome", userRecord(core_, token)) : sessionEnded();
}

Json SignInCalls::sendCode(const Account& account, const QString& token, Json data) {
    // The code is bound to the session, but the number goes in too, the same one that refusalFor
    // is asked about before a session is opened.
    const OneTimeCodes::Issued issued = codes_.issue(purposeOf(token), account.mobile);
    // With no code issued, the data is dropped, so a refused sign-up or login does not give the
    // app its token.
    if (issued.code.isEmpty()) return refusal(issued.complaint);
    core_.outbox.sendText(account.mobile, "Your Marvolt code is " + issued.code);
    return success("We have sent a code to " + account.mobile, std::move(data));
}

} // namespace marvolt::backend
