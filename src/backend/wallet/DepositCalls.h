// The calls by which the app starts a deposit through either gateway, reports how one ended, and has a
// Cashfree result confirmed; and the server's own deposit page.
#pragma once

#include "backend/wallet/Gateway.h"

#include <deque>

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
    QString openTicket(UserId user);
    void closeTicket(QString ticket);

    Core& core_;
    Gateway& gateway_;
    /// The pages handed out and not yet paid on, each good for one payment; and each player's, oldest first.
    std::map<QString, UserId> pageTickets_;
    std::map<UserId, std::deque<QString>> ticketsOf_;
};

} // namespace marvolt::backend
