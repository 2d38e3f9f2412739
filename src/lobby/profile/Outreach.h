// Reaching other people: inviting friends with the referral code, and contacting support.
#pragma once

#include "lobby/core/AppConfiguration.h"
#include "lobby/core/LobbyConcern.h"

namespace marvolt {

// The support page depends on applyContacts, which supplies the link; the invitation needs only
// the stored referral code.
class Outreach : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(Outreach)
    MARVOLT_WIDGET(marvolt::Panel, ReferUI)
    MARVOLT_WIDGET(marvolt::Panel, ContactUSUI)
    MARVOLT_WIDGET(marvolt::Text, txtContactNo)
    MARVOLT_WIDGET(marvolt::Text, txtCOntactEmail)
    MARVOLT_WIDGET(marvolt::Panel, CustomerScreen)

public:
    using LobbyConcern::LobbyConcern;

    Q_INVOKABLE void Action_ReferUI_Open() { open(ReferUI); }
    Q_INVOKABLE void Action_ReferUI_Close() { close(ReferUI); }
    Q_INVOKABLE void Action_RoomClick();
    Q_INVOKABLE void Action_ShareReferCode();

    Q_INVOKABLE void Action_Open_ContacUs() { open(ContactUSUI); }
    Q_INVOKABLE void Action_Close_ContactUs() { close(ContactUSUI); }
    Q_INVOKABLE void Action_Make_Call();
    Q_INVOKABLE void Action_Make_Email();
    Q_INVOKABLE void OnCustomerSupportButtonClick();

    // Can be called again for a newer configuration. The support link and its availability are
    // replaced each time, the number and the address only when present.
    void applyContacts(const AppConfiguration& configuration);
    // Sets only whether CustomerScreen is visible; the page itself is opened by
    // OnCustomerSupportButtonClick.
    void OpenCustomerSupport(bool available) { CustomerScreen.setVisible(available); }

    // The front part of the address, to which the escaped customer token is appended directly.
    // Empty until applyContacts has run.
    QString customerSupportLink;
};

} // namespace marvolt
