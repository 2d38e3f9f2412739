/*
 * Hands the referral code and the support contacts to the device: the clipboard, the share sheet,
 * the messenger or the browser. The contacts come from the app's configuration through
 * applyContacts, which stores them, and the actions read the stored values when they are tapped.
 * So contacts from an earlier configuration keep working when a new one leaves them out.
 */
#include "lobby/profile/Outreach.h"

#include "lobby/TitleScreen.h"
#include "platform/Pictures.h"

namespace marvolt {
namespace {

constexpr auto ShareTexture = "shell/hero";

// Text placed in an address must not be read as part of its syntax: a raw "&" would start a new
// parameter, and "+" can be taken for a space.
QString escaped(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

} // namespace

void Outreach::Action_RoomClick() {
    tap();
    const QString code = defaults_.REFCODE.get();
    app_.platform.device.copyToClipboard(code);
    notify("Code is copied " + code);
}

void Outreach::Action_ShareReferCode() {
    tap();
    const QString code = defaults_.REFCODE.get();
    // The code is filled in before the event is raised, since the listeners get this same record.
    lobby_.appsFlyerData.referralCode = code;
    app_.service<AppsFlyerEventController>().InviteComplete.raise(lobby_.appsFlyerData);

    const QString text = "I invite you to play Marvolt. " + app_.settings.websiteUrl +
                         " Tap to download the app &use my invite code " + code +
                         " to get a Cash Bonus of Rs.1!Let the games begin";
    app_.platform.shareSheet.share({"Marvolt", "Marvolt", text, renderArt(ShareTexture, 512), "Image.png"});
}

void Outreach::Action_Make_Call() {
    tap();
    // Spaces are dropped before the escaping, which would keep them as %20. "+00 123 45" becomes
    // "+0012345" and goes out as "%2B0012345".
    const QString number = defaults_.WHATSUPNO.get().remove(' ');
    openAddress(QUrl("whatsapp://send?phone=" + escaped(number) + "&text=[hello]"));
}

void Outreach::Action_Make_Email() {
    tap();
    const QString stored = defaults_.CONTACTEMAIL.get();
    // Until a configuration has brought an address, the one built into the settings is used.
    const QString address = stored.isEmpty() ? app_.settings.supportEmail : stored;
    app_.platform.shareSheet.share({.title = "Contact US", .subject = " ", .text = "Marvolt " + address});
}

void Outreach::OnCustomerSupportButtonClick() {
    tap();
    openWebLink(customerSupportLink + escaped(defaults_.customerSupportToken.get()));
}

void Outreach::applyContacts(const AppConfiguration& configuration) {
    customerSupportLink = configuration.supportLink;
    OpenCustomerSupport(configuration.supportAvailable);
    // A missing number leaves both the stored one and the text on the screen alone; the address
    // below follows the same rule.
    if (const auto& number = configuration.messengerNumber) {
        defaults_.WHATSUPNO.set(*number);
        txtContactNo.setText(*number);
    }
    if (const auto& address = configuration.contactEmail) {
        defaults_.CONTACTEMAIL.set(*address);
        txtCOntactEmail.setText(*address);
    }
}

} // namespace marvolt
