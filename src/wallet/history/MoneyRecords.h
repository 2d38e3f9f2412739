// The entries of the money histories, as read from a reply, and the rows that show them.
#pragma once

#include "wire/Json.h"

#include <QObject>

namespace marvolt {

/// One transaction, each value as the text that the server sent.
struct TransactionEntry {
    QString status;
    QString amount;
    QString mainAmount;
    QString winAmount;
    QString type;
    QString createdAt;

    static TransactionEntry read(const Json& entry);
};

struct TRecords {
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString txtNo MEMBER txtNo)
    Q_PROPERTY(QString txtDatetime MEMBER txtDatetime)
    Q_PROPERTY(QString txtCreditDebit MEMBER txtCreditDebit)
    Q_PROPERTY(QString creditDebitTone MEMBER creditDebitTone)
    Q_PROPERTY(QString txtStatus MEMBER txtStatus)
    Q_PROPERTY(QString statusTone MEMBER statusTone)
    Q_PROPERTY(QString typeText MEMBER typeText)

public:
    /// Row `index` shows entry `index`, and its button opens that entry's detail.
    static TRecords SetTransactionData(int index, const TransactionEntry& data);

    int index = 0;
    QString txtNo;
    QString txtDatetime;
    QString txtCreditDebit;
    QString creditDebitTone;
    QString txtStatus;
    QString statusTone;
    /// The type that the detail shows, which the row does not draw but a screen reader says.
    QString typeText;
};

struct WRecords {
    Q_GADGET
    Q_PROPERTY(QString txtno MEMBER txtno)
    Q_PROPERTY(QString txtdatetime MEMBER txtdatetime)
    Q_PROPERTY(QString txtmode MEMBER txtmode)
    Q_PROPERTY(QString txtamount MEMBER txtamount)
    Q_PROPERTY(QString txtstatus MEMBER txtstatus)
    Q_PROPERTY(QString statusTone MEMBER statusTone)

public:
    static WRecords SetWithdrwalData(int index, const Json& data);

    QString txtno;
    QString txtdatetime;
    QString txtmode;
    QString txtamount;
    QString txtstatus;
    QString statusTone;
};

struct RRecords {
    Q_GADGET
    Q_PROPERTY(QString txtno MEMBER txtno)
    Q_PROPERTY(QString txtplayernameid MEMBER txtplayernameid)
    Q_PROPERTY(QString txtmatches MEMBER txtmatches)
    Q_PROPERTY(QString txtamount MEMBER txtamount)

public:
    static RRecords SetRefrealData(int index, const Json& data);

    QString txtno;
    QString txtplayernameid;
    QString txtmatches;
    QString txtamount;
};

/// The rows of a list, one per entry, each given its place; throws `JsonError` when one cannot be read.
template <class Row, class Fill>
std::vector<Row> numberedRows(const std::vector<Json>& entries, Fill fill) {
    std::vector<Row> rows;
    rows.reserve(entries.size());
    for (const Json& entry : entries) rows.push_back(fill(static_cast<int>(rows.size()), entry));
    return rows;
}

} // namespace marvolt
