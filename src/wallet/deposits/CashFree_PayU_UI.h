// The add-money panel: the payment options, the amount entry with the gateway chosen, and the two set-ups
// that the amount starts: a PayU transaction and a Cashfree order. Cashfree's UPI payments are confirmed by
// the server before they count.
#pragma once

#include "lobby/core/LobbyConcern.h"
#include "platform/PluginBridge.h"
#include "wallet/deposits/CashFree_PayKunPlugin.h"

namespace marvolt {

class PayUPluginIntegration;

class CashFree_PayU_UI : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(CashFree_PayU_UI)
    MARVOLT_WIDGET(marvolt::Panel, PaymetOptionSelectCanvas)
    MARVOLT_WIDGET(marvolt::Panel, AddMoneyCanvas)
    MARVOLT_WIDGET(marvolt::Input, addAmount)
    MARVOLT_WIDGET(marvolt::Text, message)
    /// The gateway chosen last, for the amount entry's title.
    MARVOLT_PROPERTY(QString, paymentGetwayaName, setPaymentGetwayaName, {})

public:
    static constexpr int highestPayUAmount = 10'000;

    CashFree_PayU_UI(TitleScreen& lobby, PayUPluginIntegration& payU);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Show_AddMoney(const QString& PaymentGetwayaName);
    Q_INVOKABLE void Close_AddMoney() { close(AddMoneyCanvas); }
    Q_INVOKABLE void Action_Close();
    Q_INVOKABLE void OnAddMoneyButtonClick();
    Q_INVOKABLE void DemoAction() {}
    void Hide();

    /// Nothing calls it: the plugin's result starts the check itself.
    void Payment_CashFree_Status_Handel(const Json& responce) {
        start(Payment_CashFree_Status_Handel_Process(responce));
    }

private:
    Routine AddMoney(QString addAmount);
    Routine CashFree(QString addAmount, QString payMode);
    Routine Payment_CashFree_Status_Handel_Process(Json responce);
    /// The Cashfree plugin's calls, on the main loop.
    void PaymentInitListener(const QString& method, const PluginArguments& arguments);
    void onPaymentInit(const QString& response);

    PayUPluginIntegration& payU_;
    CashFree_PayKunPlugin& cashFree_ = app_.service<CashFree_PayKunPlugin>();
    std::shared_ptr<PluginListener::Receiver> cashFreeResults_;
    /// The set-up under way: a second tap starts no second payment.
    RoutineHandle setUp_;
};

} // namespace marvolt
