// The two payment plugins of the phone, played by a checkout sheet that takes play money. Like a real gateway
// it checks the merchant's signature on the request, tells the merchant's server how the payment ended in a
// notice signed with the key that the two share, and only then calls the app's listener, from a thread of its
// own.
//
// The checkout offers four ends: Pay, Decline (the payment fails), Error (the gateway fails) and Cancel.
#pragma once

#include "engine/Owner.h"
#include "platform/Network.h"
#include "platform/PluginBridge.h"
#include "platform/SystemSheet.h"
#include "platform/standins/Journal.h"

namespace marvolt {

class StandInPayments final : public PluginBridge, private Owner {
public:
    static constexpr auto cardManager = "com.paymentplugin.PaymentManager";
    static constexpr auto cardParameters = "com.paymentplugin.PaymentParams";
    static constexpr auto orderUtility = "CashFreeUtility";
    static constexpr auto badge = "Play money: nothing real is paid.";

    StandInPayments(const QDir& dataDir, Clock& clock, SystemSheet& sheet, Network& network);

    /// The key that the backend keeps as `gateway.key`.
    void setGatewayKey(const QString& key) { key_ = key; }

    std::shared_ptr<PluginObject> construct(const QString& className) override;
    PluginValue callStatic(const QString& className, const QString& method,
                           const PluginArguments& arguments) override;
    std::shared_ptr<PluginObject> currentActivity() override { return activity_; }

    /// Which methods were called, with the names of the fields that they got; never a value.
    const Journal journal;

private:
    class CardManager;
    class OrderUtility;

    struct Order {
        QString mode;
        QString token;
        QString orderId;
        QString amount;
        QString payer;
        QString notifyUrl;
    };

    void startPayment(const PluginArguments& arguments);
    void initCashFreePayment(const PluginArguments& arguments);

    Routine checkOutCard(std::shared_ptr<PluginObject> parameters, std::shared_ptr<PluginListener> listener);
    Routine checkOutOrder(Order order, std::shared_ptr<PluginListener> listener);
    Task<QString> ask(QString gateway, QString amount, QString payer);
    /// Posts the notice; true when the merchant took it.
    Task<bool> notify(QString address, Form notice);
    /// Calls the listener from another thread, as a plugin does.
    static void callBack(const std::shared_ptr<PluginListener>& listener, const QString& method,
                         PluginArguments arguments = {});

    SystemSheet& sheet_;
    Network& network_;
    QString key_;
    std::shared_ptr<PluginObject> activity_ = std::make_shared<PluginObject>("com.marvolt.MainActivity");
    std::shared_ptr<PluginObject> orders_;
};

} // namespace marvolt
