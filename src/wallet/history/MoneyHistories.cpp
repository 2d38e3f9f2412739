/*
 * Turns a tap on a history button into a filled panel. Action_MyTrans_Open,
 * Action_Withdrwal_Rec_Open and Action_Refral_Open start a routine that posts through fetch and
 * turns away empty replies. It reads the whole list with tryRead before it assigns rows and shows
 * the panel, so an unreadable list leaves the earlier rows as they were. The transactions are also
 * kept in TransactionRecord, because the detail is filled from that copy by row index, without
 * another request.
 */
#include "wallet/history/MoneyHistories.h"

#include "lobby/TitleScreen.h"

#include <ranges>

namespace marvolt {
namespace {

/// The server sends the oldest first; these lists show the newest first.
std::vector<Json> newestFirst(const Json& data) {
    std::vector<Json> entries = data.items();
    std::ranges::reverse(entries);
    return entries;
}

std::vector<TransactionEntry> transactionsOf(const Json& data) {
    return readList(Json::arrayOf(newestFirst(data)), TransactionEntry::read);
}

} // namespace

void MoneyHistories::Action_MyTrans_Open() {
    tap();
    start(LoadMyransaction());
}

void MoneyHistories::Action_Withdrwal_Rec_Open() {
    tap();
    start(LoadMyWithdrwal());
}

void MoneyHistories::Action_Refral_Open() {
    tap();
    start(LoadRefral());
}

// The path is taken by value, so it belongs to the coroutine for as long as the request is out.
Task<Reply> MoneyHistories::fetch(QString path) {
    showLoading();
    Reply reply = co_await api_.post(path);
    hideLoading();
    co_return reply;
}

void MoneyHistories::complainAbout(const Reply& reply) {
    if (reply.hadBody) notify(Constant::somethingWentWrong);
}

void MoneyHistories::tell(const QString& message) {
    if (!message.isEmpty()) notify(message);
}

Routine MoneyHistories::LoadMyransaction() {
    co_await nextFrame();
    const Reply reply = co_await fetch("transactions_history");
    if (reply.empty()) co_return complainAbout(reply);
    if (!reply.succeeded()) co_return tell(reply.message);

    const auto entries = tryRead(reply.data(), transactionsOf);
    if (!entries) co_return complainAbout(reply);
    // Kept in the same order as the rows built below: a row's index is later used to look up its
    // entry here.
    TransactionRecord = *entries;
    std::vector<TRecords> rows;
    rows.reserve(TransactionRecord.size());
    for (const TransactionEntry& entry : TransactionRecord)
        rows.push_back(TRecords::SetTransactionData(static_cast<int>(rows.size()), entry));
    TransParent.assign(rows);
    MyTransactionUI.show();
}

Routine MoneyHistories::LoadMyWithdrwal() {
    co_await nextFrame();
    const Reply reply = co_await fetch("withdrawl_history");
    if (reply.empty()) co_return complainAbout(reply);
    // A refusal leaves this panel closed and says nothing, where the transactions would show the
    // server's message.
    if (!reply.succeeded()) co_return;

    const auto rows = tryRead(reply.data(), [](const Json& data) {
        return numberedRows<WRecords>(newestFirst(data), WRecords::SetWithdrwalData);
    });
    if (!rows) co_return complainAbout(reply);
    WithdrwalParent.assign(*rows);
    MyWithdrwalUI.show();
}

Routine MoneyHistories::LoadRefral() {
    const Reply reply = co_await fetch("referral_records");
    if (reply.empty()) co_return complainAbout(reply);

    if (reply.succeeded()) {
        const auto rows = tryRead(reply.data(), [](const Json& data) {
            // Referrals keep the server's order; they are not reversed as the other lists are.
            return numberedRows<RRecords>(data.items(), RRecords::SetRefrealData);
        });
        if (!rows) co_return complainAbout(reply);
        ReferParent.assign(*rows);
        MyRefralUI.show();
    }
    // Reached after success too, so a message sent along with the list is also shown.
    tell(reply.message);
}

Routine MoneyHistories::LoadGameRecords() {
    co_await nextFrame();
    const Reply reply = co_await fetch("game_history");
    if (reply.succeeded()) {
        const auto records = tryRead(
            reply.data(), [](const Json& data) { return gameRecordsOf(Json::arrayOf(newestFirst(data))); });
        records ? RecordParent.assign(*records) : complainAbout(reply);
    }
    // Opens even after a refusal or an unreadable list, with the rows that were assigned last.
    RecordUI.show();
}

void MoneyHistories::Action_TransDetail_Open(int id) {
    tap();
    // With 5 entries the ids 0 to 4 pass. A negative id has to go before the cast below, which
    // would turn it into a huge index.
    if (id < 0 || id >= std::ssize(TransactionRecord)) return;
    const TransactionEntry& entry = TransactionRecord[static_cast<std::size_t>(id)];
    txttransType.setShown({record_text::transactionType(entry.type)});
    txttrnasamount.setShown(record_text::detailAmount(entry.amount));
    txttransmainamount.setShown(record_text::detailAmount(entry.mainAmount));
    txttranswinamount.setShown(record_text::detailAmount(entry.winAmount));
    txttransStatus.setShown(record_text::transactionState(entry.status));
    TransDetailUI.show();
}

} // namespace marvolt
