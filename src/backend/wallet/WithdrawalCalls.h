// Withdrawals of winnings: the payout requests to a bank account or a UPI id, the older withdrawal requests
// to Paytm, PhonePe and Google Pay, and the details of the last payout. A request takes its amount off the
// win wallet at once, as a ledger entry of type "O" (other), and waits as "P" (pending) until it is paid out:
// with play money, once the settings' payout delay has passed.
#pragma once

#include "backend/core/Core.h"

namespace marvolt::backend {

struct Withdrawal {
    qint64 id = 0;
    UserId user = 0;
    /// "IMPS", "UPI", "paytm", "phonepe" or "google_pay".
    QString mode;
    Money amount = 0;
    /// Where the money goes: the account number and IFSC code, the UPI id, the mobile number.
    QString accountNumber;
    QString ifsc;
    QString upiId;
    QString mobile;
    /// "P" pending, "A" paid, "F" failed, "R" rejected.
    QString state;
    qint64 createdAt = 0;
};

class WithdrawalCalls {
public:
    explicit WithdrawalCalls(Core& core);

    /// Newest first, for the histories.
    std::vector<Withdrawal> withdrawalsOf(UserId user);

private:
    /// Pays the withdrawal out when its delay has passed, at once if it has.
    void schedulePayout(qint64 id, qint64 createdAt);
    void payOut(qint64 id);

    Json lastPayout(const Account& player, const Form& form);
    Json requestPayout(const Account& player, const Form& form);
    Json requestWithdrawal(const Account& player, const Form& form);
    /// Checks the amount against the win wallet, and records the request.
    Json place(Withdrawal withdrawal, const QString& amountText);

    Core& core_;
    std::map<qint64, Subscription> payouts_;
};

} // namespace marvolt::backend
