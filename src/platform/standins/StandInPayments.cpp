/*
 * Plays both payment plugins. The app reaches them by class and method name, and the two inner
 * plugin objects pass a payment call on to StandInPayments, which checks the arguments, journals
 * the call and starts a checkout coroutine. The checkout checks the request's signature, asks the
 * sheet how the payment ends, notifies the merchant and then calls the listener. A refused request
 * skips both the sheet and the notice. The gateway key has to be set before a checkout can show
 * the sheet.
 */
#include "platform/standins/StandInPayments.h"

#include "engine/Random.h"
#include "wire/GatewaySignature.h"
#include "wire/Json.h"
#include "wire/Rupees.h"

#include <QDateTime>
#include <QThreadPool>

namespace marvolt {
namespace {

constexpr auto gatewayError = "The play-money gateway could not finish the payment. Please try again.";
constexpr auto unsignedRequest = "The payment request does not carry the merchant's signature.";
constexpr auto unreachedMerchant = "The gateway could not reach the merchant's server.";

QString freshId() {
    return QString::number(Random::freshSeed());
}

/// As the app's views write an amount: "₹ 1250" for a whole one, and anything else as it stands.
QString amountText(const QString& amount) {
    bool whole = false;
    const qlonglong value = amount.toLongLong(&whole);
    // "1250" is whole and goes through rupees; "12.50" fails to parse and "-5" is negative, so
    // they come out as "₹ 12.50" and "₹ -5".
    return whole && value >= 0 ? rupees(value) : "₹ " + amount;
}

} // namespace

// Holds a plain reference, so the StandInPayments has to outlive each manager that the app still
// keeps.
class StandInPayments::CardManager final : public PluginObject {
public:
    explicit CardManager(StandInPayments& payments) : PluginObject(cardManager), payments_(payments) {}

    PluginValue call(const QString& method, const PluginArguments& arguments) override {
        if (method != "startPayment") return PluginObject::call(method, arguments);
        // Only starts the checkout: the empty value returned says nothing about the payment, whose
        // end goes to the listener.
        payments_.startPayment(arguments);
        return {};
    }

private:
    StandInPayments& payments_;
};

class StandInPayments::OrderUtility final : public PluginObject {
public:
    explicit OrderUtility(StandInPayments& payments) : PluginObject(orderUtility), payments_(payments) {}

    PluginValue call(const QString& method, const PluginArguments& arguments) override {
        if (method == "initCashFreePayment") {
            payments_.initCashFreePayment(arguments);
            return {};
        }
        if (method == "initPaykunPayment")
            throw PluginError("the play-money gateway does not take PayKun payments");
        return PluginObject::call(method, arguments);
    }

private:
    StandInPayments& payments_;
};

StandInPayments::StandInPayments(const QDir& dataDir, Clock& clock, SystemSheet& sheet, Network& network)
    : Owner(clock), journal(dataDir, "payments"), sheet_(sheet), network_(network) {}

std::shared_ptr<PluginObject> StandInPayments::construct(const QString& className) {
    if (className == cardManager) return std::make_shared<CardManager>(*this);
    if (className == cardParameters) return std::make_shared<PluginObject>(className);
    throw PluginError(("there is no plugin class " + className).toStdString());
}

PluginValue StandInPayments::callStatic(const QString& className, const QString& method,
                                        const PluginArguments& arguments) {
    if (className != orderUtility || method != "getInstance" || !arguments.empty())
        throw PluginError(QString("there is no static %1.%2").arg(className, method).toStdString());
    if (!orders_) orders_ = std::make_shared<OrderUtility>(*this);
    return orders_;
}

void StandInPayments::startPayment(const PluginArguments& arguments) {
    // The activity is compared by identity, so only the object that currentActivity() hands out
    // will do.
    if (arguments.size() != 3 || objectArgument<PluginObject>(arguments, 0) != activity_)
        throw PluginError("startPayment takes the activity, the parameters and the listener");
    auto parameters = objectArgument<PluginObject>(arguments, 1);
    auto listener = objectArgument<PluginListener>(arguments, 2);
    if (parameters->className != cardParameters) throw PluginError("startPayment needs PaymentParams");
    journal.write("startPayment", {{"listener", listener->interfaceName},
                                   {"fields", Json::arrayOf(parameters->fieldNames())}});
    start(checkOutCard(std::move(parameters), std::move(listener)));
}

void StandInPayments::initCashFreePayment(const PluginArguments& arguments) {
    constexpr std::size_t count = 17;
    if (arguments.size() != count || objectArgument<PluginObject>(arguments, 0) != activity_)
        throw PluginError("initCashFreePayment takes the activity, the listener and 15 texts");
    auto listener = objectArgument<PluginListener>(arguments, 1);
    // Reads all 15 texts for the check alone, also the ones that the order leaves out, before
    // anything is journalled or started.
    for (std::size_t index = 2; index < count; ++index) textArgument(arguments, index);
    journal.write("initCashFreePayment", {{"listener", listener->interfaceName}, {"arguments", int(count)}});
    start(checkOutOrder({.mode = textArgument(arguments, 2),
                         .token = textArgument(arguments, 8),
                         .orderId = textArgument(arguments, 12),
                         .amount = textArgument(arguments, 14),
                         .payer = textArgument(arguments, 9),
                         .notifyUrl = textArgument(arguments, 16)},
                        std::move(listener)));
}

// Both pointers are taken by value, so the coroutine keeps the objects alive while it waits for
// the sheet and the merchant.
Routine StandInPayments::checkOutCard(std::shared_ptr<PluginObject> parameters,
                                      std::shared_ptr<PluginListener> listener) {
    const QString txnid = parameters->get("transactionId");
    const QString amount = parameters->get("amount");
    const QStringList request{parameters->get("merchantKey"),
                              txnid,
                              amount,
                              parameters->get("productInfo"),
                              parameters->get("firstName"),
                              parameters->get("email")};
    // "salt" carries the request's signature, over the six values in the order above; a changed
    // amount, or a changed order of the list, no longer matches it.
    if (!isGatewaySignature(key_, request, parameters->get("salt")))
        co_return callBack(listener, "onError", {QString(unsignedRequest)});

    const QString choice = co_await ask("PayU", amount, parameters->get("firstName"));
    // Leaves before the notice, so the merchant hears nothing of a cancelled card payment;
    // checkOutOrder does send one.
    if (choice == "Cancel") co_return callBack(listener, "onPaymentCancel", {false});

    // A payment that the gateway could not finish has failed, and the merchant is told so as of any other.
    const bool paid = choice == "Pay";
    const QString status = paid ? "success" : "failure";
    const QString paymentId = freshId();
    Form notice{{"txnid", txnid}, {"amount", amount}, {"status", status}, {"mihpayid", paymentId}};
    notice.add("hash", gatewaySignature(key_, {txnid, amount, status, paymentId}));
    // Awaited before the listener is called, so the app hears of the payment only once the notice
    // has been answered or has failed.
    const bool noted = co_await notify(parameters->get(paid ? "surl" : "furl"), notice);
    if (choice == "Error") co_return callBack(listener, "onError", {QString(gatewayError)});
    // Even a payment that was paid ends in onError when the merchant did not take the notice.
    if (!noted) co_return callBack(listener, "onError", {QString(unreachedMerchant)});

    const QString result = QString::fromUtf8(
        Json::object({{"txnid", txnid}, {"status", status}, {"mihpayid", paymentId}}).compact());
    callBack(listener, paid ? "onPaymentSuccess" : "onPaymentFailure", {result});
}

Routine StandInPayments::checkOutOrder(Order order, std::shared_ptr<PluginListener> listener) {
    // The time and the reference are fixed here, before the sheet opens, so txTime tells when the
    // checkout began and not when the payer chose.
    Json::Object result{{"paymentMode", order.mode == "upi" ? "UPI" : "CREDIT_CARD"},
                        {"orderId", order.orderId},
                        {"txTime", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                        {"referenceId", freshId()},
                        {"type", "CashFreeResponse"},
                        {"orderAmount", order.amount}};
    // Completes result in place and returns the seven values in signing order. The message and the
    // status go in before the loop, which reads them back. It appends, so a second run on the same
    // result would add its three members again.
    const auto finish = [&](const QString& status, const QString& message, bool signs) {
        result.emplace_back("txMsg", message);
        result.emplace_back("txStatus", status);
        QStringList signedValues;
        for (const char* name :
             {"orderId", "orderAmount", "referenceId", "txStatus", "paymentMode", "txMsg", "txTime"})
            signedValues.append(Json::object(result)[name].string());
        result.emplace_back("signature", signs ? gatewaySignature(key_, signedValues) : QString());
        return signedValues;
    };

    // The token signs the order id and the amount. A bad one ends the checkout here, with no
    // sheet, no notice and an empty signature.
    if (!isGatewaySignature(key_, {order.orderId, order.amount}, order.token)) {
        finish("FAILED", "The order token is not valid.", false);
        co_return callBack(listener, "onPaymentInit", {QString::fromUtf8(Json::object(result).compact())});
    }
    const QString choice =
        co_await ask(order.mode == "upi" ? "Cashfree UPI" : "Cashfree", order.amount, order.payer);
    // The app is told of an error unsigned, as the gateway has no result to vouch for; the merchant is told
    // that the payment failed, as of one declined.
    const bool failed = choice == "Error";
    const QString status = choice == "Pay" ? "SUCCESS" : choice == "Cancel" ? "CANCELLED" : "FAILED";
    const QString message = choice == "Pay"       ? "Transaction successful"
                            : choice == "Decline" ? "Transaction declined"
                            : failed              ? gatewayError
                                                  : "Transaction cancelled by the user";
    // Copied before finish adds its three members, so that the error below can start from the same
    // reference and time.
    const Json::Object unfinished = result;
    const QStringList values = finish(status, message, true);
    Form notice;
    // Has to keep the order of the list inside finish, since names and values are paired by index:
    // names[3], "txStatus", goes with the fourth signed value.
    const QStringList names{"orderId",     "orderAmount", "referenceId", "txStatus",
                            "paymentMode", "txMsg",       "txTime"};
    for (qsizetype i = 0; i < names.size(); ++i) notice.add(names[i], values[i]);
    notice.add("signature", Json::object(result)["signature"].string());
    // The app confirms the result with the merchant as well, so a notice that does not arrive is no error.
    co_await notify(order.notifyUrl, notice);
    // On Error the merchant is sent a signed FAILED, while the app gets ERROR with an empty
    // signature and the same referenceId.
    if (failed) {
        result = unfinished;
        finish("ERROR", gatewayError, false);
    }
    callBack(listener, "onPaymentInit", {QString::fromUtf8(Json::object(result).compact())});
}

Task<QString> StandInPayments::ask(QString gateway, QString amount, QString payer) {
    // Without a key the sheet never opens and the payment goes the way of a gateway error.
    if (key_.isEmpty()) co_return "Error";
    co_return co_await sheet_.ask(
        {"Pay " + amountText(amount),
         badge,
         QString("%1 checkout for %2.\nPay adds the money; Decline turns the payment "
                 "down; Error is the gateway failing.")
             .arg(gateway, payer),
         {"Pay", "Decline", "Error", "Cancel"}});
}

Task<bool> StandInPayments::notify(QString address, Form notice) {
    const QUrl url(address);
    // False covers a refused address, where nothing is sent, as well as an answer that is not ok.
    if (!isSafeToContact(url)) co_return false;
    const HttpResponse response = co_await network_.send(HttpRequest::post(url, notice));
    co_return response.ok();
}

void StandInPayments::callBack(const std::shared_ptr<PluginListener>& listener, const QString& method,
                               PluginArguments arguments) {
    // The task holds its own share of the listener and its own arguments, so both last until a
    // pool thread gets to it, even when the checkout has ended by then.
    QThreadPool::globalInstance()->start(
        [listener, method, arguments = std::move(arguments)] { listener->invoke(method, arguments); });
}

} // namespace marvolt
