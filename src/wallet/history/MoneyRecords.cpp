/*
 * Turns reply entries into the texts and tones of the rows. Transactions take two steps, raw texts
 * first and formatting second, because the detail panel formats the same entry in its own way;
 * withdrawals and referrals go straight from Json to row.
 */
#include "wallet/history/MoneyRecords.h"

#include "wallet/history/RecordText.h"

namespace marvolt {

using record_text::valueOf;

namespace {

// Index 0 is shown as "1".
QString placeOf(int index) {
    return QString::number(index + 1);
}

} // namespace

// Filled by position, and all the fields are QString, so a changed order would still compile but
// mix up the values.
TransactionEntry TransactionEntry::read(const Json& entry) {
    return {valueOf(entry["status"]),         valueOf(entry["txn_amount"]), valueOf(entry["txn_main_amount"]),
            valueOf(entry["txn_win_amount"]), valueOf(entry["txn_type"]),   valueOf(entry["created_at"])};
}

TRecords TRecords::SetTransactionData(int index, const TransactionEntry& data) {
    const Shown amount = record_text::creditDebit(data.amount);
    const Shown state = record_text::transactionState(data.status);
    return {index,      placeOf(index), record_text::dateTime(data.createdAt),  amount.text, amount.tone,
            state.text, state.tone,     record_text::transactionType(data.type)};
}

WRecords WRecords::SetWithdrwalData(int index, const Json& data) {
    const Shown state = record_text::withdrawalState(valueOf(data["status"]));
    // Filled by position as well. The mode is shown in capitals, so "upi" becomes "UPI".
    return {placeOf(index),
            record_text::dateTime(valueOf(data["created_at"])),
            valueOf(data["mode"]).toUpper(),
            valueOf(data["amount"]),
            state.text,
            state.tone};
}

RRecords RRecords::SetRefrealData(int index, const Json& data) {
    return {placeOf(index), valueOf(data["name"]), valueOf(data["numeric_id"]), valueOf(data["amount"])};
}

} // namespace marvolt
