/*
 * Registers four calls of the app and the deposit page, and turns each request into steps on the
 * Gateway, which keeps and credits the deposits. The two start calls check the amount, open a
 * pending deposit and return signed data for the checkout; the two reporting calls settle it
 * later. The page is shorter: a GET hands out a ticket, and a POST with that ticket opens a
 * deposit and settles it at once. Tickets live in memory only, in two maps that must change
 * together.
 */
#include "backend/wallet/DepositCalls.h"

#include "backend/core/Secrets.h"
#include "backend/rest/AccountCalls.h"
#include "backend/wallet/Amounts.h"
#include "backend/wallet/DepositPage.h"

namespace marvolt::backend {
namespace {

constexpr auto productInfo = "Marvolt play money";
/// Each player's oldest page makes way past this many, so that pages opened without paying cannot fill the
/// memory, and nobody's pages are voided by another player's.
constexpr std::size_t mostOpenPagesPerPlayer = 20;
constexpr auto askForSession = R"(Basic realm="Marvolt wallet", charset="UTF-8")";

/// The session token of the credentials "numeric id:token"; empty when there are none.
QString sessionTokenIn(const HttpRequest& request) {
    const QByteArray header = request.headers.value("authorization").trimmed();
    if (!header.startsWith("Basic ")) return {};
    // Everything after the first colon is kept, so "7:ab:c" gives "ab:c". The id before it is not
    // looked at; answerPage compares the token's player with the page's.
    return QString::fromUtf8(QByteArray::fromBase64(header.sliced(6).trimmed())).section(':', 1);
}

} // namespace

// The handlers hold this object's address, so it must stay in place for as long as the router may
// call them.
DepositCalls::DepositCalls(Core& core, Gateway& gateway) : core_(core), gateway_(gateway) {
    playerCall(core, "payu-init",
               [this](const Account& player, const Form& form) { return startCardPayment(player, form); });
    playerCall(core, "payu-response",
               [this](const Account& player, const Form& form) { return reportCardPayment(player, form); });
    playerCall(core, "cforder",
               [this](const Account& player, const Form& form) { return startOrder(player, form); });
    playerCall(core, "cfstatus",
               [this](const Account& player, const Form& form) { return confirmOrder(player, form); });
    core.router.page(
        "/api/testtxn/",
        [this](const QString& userId, const HttpRequest& request) { return answerPage(userId, request); },
        {"GET", "POST"});
}

Json DepositCalls::startCardPayment(const Account& player, const Form& form) {
    const AmountReading reading = readAmount(form.value("amount"), Gateway::highestDeposit);
    if (!reading.amount) return refusal(reading.complaint);
    const Deposit deposit = gateway_.open(player.id, "PU", *reading.amount, "card");
    const QString amount = QString::number(deposit.amount);
    const QString notices = core_.addressOf("api/payu-notify");
    // The gateway checks this hash of the request. The key that makes it never leaves the server.
    const QString requestHash =
        gateway_.sign({Gateway::merchantKey, deposit.id, amount, productInfo, player.name, player.email});
    return success("Payment started.", Json::object({{"productinfo", productInfo},
                                                     {"txnid", deposit.id},
                                                     {"firstname", player.name},
                                                     {"email", player.email},
                                                     {"amount", amount},
                                                     {"isProduction", "false"},
                                                     {"key", Gateway::merchantKey},
                                                     {"surl", notices},
                                                     {"furl", notices},
                                                     {"udf1", ""},
                                                     {"udf2", ""},
                                                     {"udf3", ""},
                                                     {"udf4", ""},
                                                     {"udf5", ""},
                                                     {"encs", requestHash}}));
}

Json DepositCalls::reportCardPayment(const Account& player, const Form& form) {
    // The app's word can only end a payment unpaid; money comes on the gateway's word alone.
    const auto deposit = gateway_.find(form.value("txnid"));
    const QString status = form.value("status");
    // An unknown txnid, another player's, or a status other than these two changes nothing, yet
    // gets the same "Noted."
    if (deposit && deposit->user == player.id && (status == "C" || status == "F"))
        gateway_.settle(deposit->id, status == "C" ? Deposit::State::Cancelled : Deposit::State::Failed,
                        false);
    return success("Noted.");
}

Json DepositCalls::startOrder(const Account& player, const Form& form) {
    const AmountReading reading = readAmount(form.value("orderAmount"), Gateway::highestDeposit);
    if (!reading.amount) return refusal(reading.complaint);
    // Whatever is not "upi" becomes "all", so no other text from the app is stored as the mode.
    const QString mode = form.value("paymentMode") == "upi" ? "upi" : "all";
    const Deposit deposit = gateway_.open(player.id, "CF", *reading.amount, mode);
    const QString amount = QString::number(deposit.amount);
    const QString upi = mode == "upi" ? "true" : "false";
    return success("Order created.", Json::object({{"paymentMode", mode},
                                                   {"appId", Gateway::appId},
                                                   {"isUpiIntent", upi},
                                                   {"isAmazonPay", "false"},
                                                   {"isGpay", upi},
                                                   {"isPhonePe", upi},
                                                   {"cftoken", gateway_.sign({deposit.id, amount})},
                                                   {"mOrderId", deposit.id},
                                                   {"mCurrencty", "INR"},
                                                   {"mAmountToPay", amount},
                                                   {"paymentMethods", mode == "upi" ? "upi" : ""},
                                                   {"payment_notify", core_.addressOf("api/cf-notify")}}));
}

Json DepositCalls::confirmOrder(const Account& player, const Form& form) {
    // Checked before anything is looked up or changed: the signed values include the order id, the
    // amount and txStatus, on which the rest relies.
    if (!gateway_.isSigned(Gateway::orderNoticeValues(form), form.value("signature")))
        return refusal("This payment could not be confirmed.");
    const auto deposit = gateway_.find(form.value("orderId"));
    // A signed result counts only for the player whose deposit it is. Amounts are compared as
    // text: a deposit of 500 matches "500", not "500.00".
    if (!deposit || deposit->user != player.id ||
        form.value("orderAmount") != QString::number(deposit->amount))
        return refusal("There is no such payment.");

    const QString result = form.value("txStatus");
    // Any status but these two is passed on as Failed. What counts afterwards is the state that
    // settle gives back: a deposit already paid through a notice stays Paid whatever this result
    // says. The deposit was found above, so settled holds a value.
    const auto settled = gateway_.settle(deposit->id, result == "SUCCESS"     ? Deposit::State::Paid
                                                      : result == "CANCELLED" ? Deposit::State::Cancelled
                                                                              : Deposit::State::Failed);
    if (settled->state != Deposit::State::Paid) return refusal("The payment did not go through.");
    // Asked only about a paid deposit, since confirmOnce does not look at the state. If the
    // gateway's notice came first, the app's first call still succeeds here; its second is
    // refused.
    if (!gateway_.confirmOnce(deposit->id))
        return refusal("This payment has been added to your wallet already.");
    return success(QString("%1 has been added to your wallet.").arg(rupees(settled->amount)));
}

HttpResponse DepositCalls::answerPage(const QString& userId, const HttpRequest& request) {
    bool isNumber = false;
    // Text that is no number reads as 0, so isNumber must be tested too before the account is
    // used.
    const auto account = core_.accounts.byId(userId.toLongLong(&isNumber));
    if (!isNumber || !account) return {404, depositPageMissing(), "text/html; charset=utf-8"};
    // The app's web view shows the session as the page's credentials, so the address holds no secret.
    const auto player = core_.accounts.playerOf(sessionTokenIn(request));
    if (!player || player->id != account->id) {
        // The page's own script reads the answer to a payment as JSON.
        HttpResponse refused = request.method == "POST"
                                   ? jsonResponse(refusal("Please open this page from the app again."))
                                   : HttpResponse{200, depositPageRefused(), "text/html; charset=utf-8"};
        // Without a session the answer is 401 and asks for credentials, so that the web view can
        // send them; another player's session gets 403 and no such request. The 200 above is
        // replaced either way.
        refused.status = player ? 403 : 401;
        if (!player) refused.headers["www-authenticate"] = askForSession;
        return refused;
    }
    if (request.method == "POST") return payOnPage(account->id, request.form());

    const QString ticket = openTicket(account->id);
    return {200, depositPage(account->username, ticket, Gateway::highestDeposit), "text/html; charset=utf-8"};
}

QString DepositCalls::openTicket(UserId user) {
    std::deque<QString>& own = ticketsOf_[user];
    // With 20 pages open, the oldest goes and the new one makes 20 again.
    if (own.size() >= mostOpenPagesPerPlayer) closeTicket(own.front());
    QString ticket = randomHex(16);
    pageTickets_[ticket] = user;
    // Looked up afresh, not through own: closeTicket erases a player's entry once its list is
    // empty, which with a limit of 1 would leave own dangling.
    ticketsOf_[user].push_back(ticket);
    return ticket;
}

// Takes a copy because callers pass strings that live in the very containers it erases from: the
// front of the deque, or the map's key. The player's entry goes with its last ticket, so
// ticketsOf_ keeps no empty lists. An unknown ticket is ignored.
void DepositCalls::closeTicket(QString ticket) {
    const auto found = pageTickets_.find(ticket);
    if (found == pageTickets_.end()) return;
    const auto own = ticketsOf_.find(found->second);
    std::erase(own->second, ticket);
    if (own->second.empty()) ticketsOf_.erase(own);
    pageTickets_.erase(found);
}

HttpResponse DepositCalls::payOnPage(UserId user, const Form& form) {
    const auto ticket = pageTickets_.find(form.value("ticket"));
    if (ticket == pageTickets_.end() || ticket->second != user)
        return jsonResponse(refusal("This page has been used. Please open it again."));

    const QString result = form.value("result");
    // Needs no amount and opens no deposit, so cancelling leaves nothing in the histories.
    if (result == "cancel") {
        closeTicket(ticket->first);
        return jsonResponse(success("Cancelled."));
    }
    const AmountReading reading = readAmount(form.value("amount"), Gateway::highestDeposit);
    // The ticket stays open here, so the player can correct the amount on the same page.
    if (!reading.amount) return jsonResponse(refusal(reading.complaint));

    const Deposit deposit = gateway_.open(user, "P", *reading.amount, "page");
    // By now every result but "pay", such as "decline", is kept as a failed deposit.
    const bool paid = result == "pay";
    gateway_.settle(deposit.id, paid ? Deposit::State::Paid : Deposit::State::Failed);
    // Used up only once the payment is saved: one that could not be, as on a full disk, may be tried again.
    closeTicket(ticket->first);
    return jsonResponse(paid ? success(rupees(deposit.amount) + " has been added to your wallet.")
                             : refusal("The payment did not go through."));
}

} // namespace marvolt::backend
