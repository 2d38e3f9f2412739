// The money histories: transactions with their detail, withdrawal requests and referrals, each fetched anew
// whenever its panel opens. The lobby's older game list, which no button opens any more, is made the same
// way.
#pragma once

#include "engine/Rows.h"
#include "lobby/core/LobbyApi.h"
#include "lobby/core/LobbyConcern.h"
#include "wallet/history/GameRecord.h"
#include "wallet/history/MoneyRecords.h"
#include "wallet/history/RecordText.h"

namespace marvolt {

class MoneyHistories : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(MoneyHistories)
    MARVOLT_WIDGET(marvolt::Panel, MyTransactionUI)
    MARVOLT_WIDGET(marvolt::Rows, TransParent)
    MARVOLT_WIDGET(marvolt::Panel, TransDetailUI)
    MARVOLT_WIDGET(marvolt::ToneText, txttransType)
    MARVOLT_WIDGET(marvolt::ToneText, txttransStatus)
    MARVOLT_WIDGET(marvolt::ToneText, txttrnasamount)
    MARVOLT_WIDGET(marvolt::ToneText, txttransmainamount)
    MARVOLT_WIDGET(marvolt::ToneText, txttranswinamount)
    MARVOLT_WIDGET(marvolt::Panel, MyWithdrwalUI)
    MARVOLT_WIDGET(marvolt::Rows, WithdrwalParent)
    MARVOLT_WIDGET(marvolt::Panel, MyRefralUI)
    MARVOLT_WIDGET(marvolt::Rows, ReferParent)
    MARVOLT_WIDGET(marvolt::Panel, RecordUI)
    MARVOLT_WIDGET(marvolt::Rows, RecordParent)

public:
    using LobbyConcern::LobbyConcern;

    Q_INVOKABLE void Action_MyTrans_Open();
    Q_INVOKABLE void Action_MyTrans_Close() { close(MyTransactionUI); }
    Q_INVOKABLE void Action_TransDetail_Open(int id);
    Q_INVOKABLE void Action_TransDetail_Close() { close(TransDetailUI); }
    Q_INVOKABLE void Action_Withdrwal_Rec_Open();
    Q_INVOKABLE void Action_Withdrwal_Rec_Close() { close(MyWithdrwalUI); }
    Q_INVOKABLE void Action_Refral_Open();
    Q_INVOKABLE void Action_Refral_Close() { close(MyRefralUI); }
    Q_INVOKABLE void Action_Records_Close() { close(RecordUI); }

    Routine LoadMyransaction();
    Routine LoadMyWithdrwal();
    Routine LoadRefral();
    /// The older game list's. Nothing starts it.
    Routine LoadGameRecords();

    /// The last transactions read, newest first: row i shows entry i.
    std::vector<TransactionEntry> TransactionRecord;

private:
    Task<Reply> fetch(QString path);
    /// Says so when a body came that is no reply at all, or one whose list cannot be read.
    void complainAbout(const Reply& reply);
    /// A server's message, when it sent one.
    void tell(const QString& message);
};

} // namespace marvolt
