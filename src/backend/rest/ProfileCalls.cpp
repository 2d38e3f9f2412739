/*
 * Lets a signed-in player change the profile, list the avatars and prove an e-mail address. An
 * address can be typed in through update, which leaves it unverified, or confirmed in two steps:
 * sendMailCode issues a code, and verifyMailCode redeems it and only then stores the address. Both
 * steps build the same purpose from the account, which ties the code to that player.
 */
#include "backend/rest/ProfileCalls.h"

#include "backend/rest/AccountCalls.h"
#include "backend/rest/Portraits.h"

namespace marvolt::backend {
namespace {

QString purposeOf(const Account& account) {
    return "mail:" + account.recordId;
}

/// The app asks for the full name before a withdrawal with "session-data" first, and for the user name, which
/// other players see, without it or with it last.
bool isNameCheck(const Form& form) {
    // The order of the fields matters here, not just their presence: "session-data" anywhere but
    // first means the user name.
    return !form.fields().empty() && form.fields().front().name == "session-data";
}

} // namespace

ProfileCalls::ProfileCalls(Core& core, OneTimeCodes& codes) : core_(core), codes_(codes) {
    playerCall(core, "profile_update",
               [this](const Account& player, const Form& form) { return update(player, form); });
    playerCall(core, "avatar", [this](const Account&, const Form&) { return avatars(); });
    playerCall(core, "resend_verify_email", [this](const Account& player, const Form& form) {
        return sendMailCode(player, form.value("email").trimmed());
    });
    playerCall(core, "email-verification", [this](const Account& player, const Form& form) {
        return verifyMailCode(player, form.value("otp"));
    });
}

// The account is a copy that is saved once, at the end. A refusal at any field therefore drops the
// changes before it too: a good name sent with an unknown avatar changes nothing.
Json ProfileCalls::update(Account player, const Form& form) {
    if (form.has("name")) {
        const QString name = form.value("name").trimmed();
        if (isNameCheck(form)) {
            if (!isPersonalName(name)) return refusal(badPersonalName);
            player.name = name;
        } else {
            if (!isDisplayName(name)) return refusal(badDisplayName);
            player.username = name;
        }
    }
    // Sending the present address again skips this block, so it does not cost the player the
    // verified mark.
    if (const QString address = form.value("email").trimmed(); form.has("email") && address != player.email) {
        if (!isEmailAddress(address)) return refusal(badEmailAddress);
        player.email = address;
        player.emailVerified = false;
    }
    if (form.has("avatar")) {
        // The app sends back a link as avatars() gave it. A link with the path "/avatars/3.png"
        // becomes "avatars/3.png", the form that the list holds.
        player.picturePath = QUrl(form.value("avatar")).path().mid(1);
        if (!Portraits::avatarPaths().contains(player.picturePath))
            return refusal("There is no such avatar.");
    }
    // Only the exact text "True" turns this on; any other value turns it off, and a missing field
    // leaves it alone.
    if (form.has("push_status")) player.wantsPush = form.value("push_status") == "True";

    core_.accounts.save(player);
    return success("Your profile has been updated.", userRecord(core_, form.value("token")));
}

Json ProfileCalls::avatars() const {
    Json::Array links;
    for (const QString& path : Portraits::avatarPaths()) links.emplace_back(core_.addressOf(path));
    return success("Avatars", Json::object({{"avatar", Json::array(std::move(links))}}));
}

Json ProfileCalls::sendMailCode(const Account& player, const QString& address) {
    if (!isEmailAddress(address)) return refusal(badEmailAddress);
    // A mail system reads an address in any case, so the limits do too.
    const OneTimeCodes::Issued issued = codes_.issue(purposeOf(player), address.toCaseFolded(), address);
    // An empty code means that none was issued, and the complaint says why. Nothing in the account
    // has changed by then.
    if (issued.code.isEmpty()) return refusal(issued.complaint);
    core_.outbox.sendMail(address, "Your Marvolt e-mail code is " + issued.code);
    return success("We have sent a code to " + address);
}

Json ProfileCalls::verifyMailCode(Account player, const QString& code) {
    const auto verdict = codes_.redeem(purposeOf(player), code);
    if (!verdict.complaint.isEmpty()) return refusal(verdict.complaint);
    // The address comes from the redeemed code and not from the form or the profile, so what is
    // marked as verified is the address that the code was issued for.
    player.email = verdict.note;
    player.emailVerified = true;
    core_.accounts.save(player);
    return success("Your e-mail address is verified.");
}

} // namespace marvolt::backend
