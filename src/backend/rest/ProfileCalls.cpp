#include "backend/rest/ProfileCalls.h"

#include "backend/rest/AccountCalls.h"
#include "backend/rest/Portraits.h"

namespace marvolt::backend {
namespace {

QString purposeOf(const Account& account) {
    return "mail:" + account.recordId;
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

Json ProfileCalls::update(Account player, const Form& form) {
    if (form.has("name")) {
        // One field serves both the profile's user name and the name check before a withdrawal.
        const QString name = form.value("name").trimmed();
        if (!isDisplayName(name)) return refusal(badDisplayName);
        player.username = name;
        if (!isPersonalName(player.name)) player.name = name;
    }
    if (const QString address = form.value("email").trimmed(); form.has("email") && address != player.email) {
        if (!isEmailAddress(address)) return refusal(badEmailAddress);
        player.email = address;
        player.emailVerified = false;
    }
    if (form.has("avatar")) {
        player.picturePath = QUrl(form.value("avatar")).path().mid(1);
        if (!Portraits::avatarPaths().contains(player.picturePath))
            return refusal("There is no such avatar.");
    }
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
    core_.outbox.sendMail(address, "Your Marvolt e-mail code is " + codes_.issue(purposeOf(player), address));
    return success("We have sent a code to " + address);
}

Json ProfileCalls::verifyMailCode(Account player, const QString& code) {
    const auto verdict = codes_.redeem(purposeOf(player), code);
    if (!verdict.complaint.isEmpty()) return refusal(verdict.complaint);
    player.email = verdict.note;
    player.emailVerified = true;
    core_.accounts.save(player);
    return success("Your e-mail address is verified.");
}

} // namespace marvolt::backend
