// The deposits, and the payment gateway's word on them. A deposit is opened when the app asks to pay, and
// credited to the main wallet only when a notice signed with the gateway's key says that it was paid; the
// ledger takes each deposit's reference once, so no notice can credit it twice.
//
// The gateway tells two ways: a notice of its own to the address given with the payment ("payu-notify",
// "cf-notify"), and the signed result that the app passes on ("cfstatus"). Whichever comes first settles it.
// A deposit of which neither tells within the settings' lifetime, as when the app was closed at the checkout,
// has failed; should the gateway still say later that it was paid, it is credited then.
#pragma once

#include "backend/core/Core.h"

namespace marvolt::backend {

struct Deposit {
    enum class State { Pending, Paid, Failed, Cancelled };

    /// The gateway's transaction or order id.
    QString id;
    UserId user = 0;
    /// The ledger's type: "PU", "CF", or "P" for the deposit page.
    QString type;
    Money amount = 0;
    /// How it was paid: "all" or "upi" for an order, "page" or "card".
    QString mode;
    State state = State::Pending;
    qint64 createdAt = 0;

    /// "P", "S", "F" or "C", as the transaction history shows them.
    QString stateCode() const;
};

class Gateway {
public:
    static constexpr Money highestDeposit = 10'000;
    /// The merchant's public ids at the gateway. The key that signs is a setting.
    static constexpr auto merchantKey = "marvolt-play";
    static constexpr auto appId = "marvolt-play-app";

    explicit Gateway(Core& core);

    Deposit open(UserId user, const QString& type, Money amount, const QString& mode);
    std::optional<Deposit> find(const QString& id);
    /// Newest first, for the histories.
    std::vector<Deposit> depositsOf(UserId user);

    /// Moves a pending deposit on; a paid one is credited. Gives the deposit as it now stands. A deposit that
    /// has been settled stays as it is, except that the gateway's word that it was paid outweighs the app's
    /// report that it was not.
    std::optional<Deposit> settle(const QString& id, Deposit::State state, bool gatewaysWord = true);

    /// Whether the app is told now for the first time that the paid deposit has been added: a result that it
    /// sends again is told that it was added already.
    bool confirmOnce(const QString& id);

    QString sign(const QStringList& values) const;
    bool isSigned(const QStringList& values, const QString& signature) const;

    /// What the gateway signs about a card payment, and about an order.
    static QStringList cardNoticeValues(const Form& notice);
    static QStringList orderNoticeValues(const Form& notice);

private:
    /// What a notice says, in the names of one gateway or the other.
    struct Notice {
        QStringList signedValues;
        QString signature, id, status, amount;
        /// What the gateway calls the payment, for a notice of one that does not exist.
        QString unknown;
    };

    /// Fails the deposits that have been pending for their lifetime, then waits for the next to do so.
    void failUnpaid();
    void awaitOldestUnpaid();

    HttpResponse answerCardNotice(const Form& notice);
    HttpResponse answerOrderNotice(const Form& notice);
    HttpResponse answer(const Notice& notice);

    Core& core_;
    /// Set while a pending deposit is waited for.
    std::optional<Subscription> unpaidExpiry_;
};

} // namespace marvolt::backend
