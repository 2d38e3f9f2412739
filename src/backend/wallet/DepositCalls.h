// The calls by which the app starts a deposit through either gateway, reports how one ended, and has a
// Cashfree result confirmed; and the server's own deposit page.
#pragma once

#include "backend/wallet/Gateway.h"

namespace marvolt::backend {

class DepositCalls {
public:
    DepositCalls(Core& core, Gateway& gateway);

private:
    Json startCardPayment(const Account& player, const Form& form);
    Json reportCardPayment(const Account& player, const Form& form);
    Json startOrder(const Account& player, const Form& form);
    Json confirmOrder(const Account& player, const Form& form);

    HttpResponse answerPage(const QString& userId, const HttpRequest& request);
    HttpResponse payOnPage(UserId user, const Form& form);

    Core& core_;
    Gateway& gateway_;
    /// The pages handed out and not yet paid on, each good for one payment.
    std::map<QString, UserId> pageTickets_;
};

} // namespace marvolt::backend
