/*
 * Maps the server's texts to what the lists show. Amounts are parsed just to choose a sign and a
 * tone, while the text shown stays the server's own; codes go through byCode, and dates through
 * FromUnixTime. Input that cannot be parsed or is not in a table falls through unchanged.
 */
#include "wallet/history/RecordText.h"

#include "shell/util/ExtensionMethods_Ludo.h"

#include <QLocale>

namespace marvolt {
namespace {

// Gives nothing for text that is no int, such as "12.50", an empty text or a number too large; the
// callers then show it unsigned in the plain tone.
std::optional<int> wholeNumber(const QString& text) {
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

Shown byCode(const QString& code, std::initializer_list<std::pair<const char*, Shown>> table) {
    for (const auto& [known, shown] : table) {
        if (code == known) return shown;
    }
    // The tone is left to its default, plain.
    return {code};
}

} // namespace

void ToneText::setShown(const Shown& shown) {
    setText(shown.text);
    setTone(shown.tone);
}

namespace record_text {

QString valueOf(const Json& member) {
    // Null, objects, arrays and absent members end up here, and the exception stops the reading of
    // the list they are in.
    if (!member.isNumber() && !member.isString() && !member.isBoolean()) throw JsonError("expected a value");
    return member.asText();
}

Shown gameResult(const QString& amount) {
    const auto value = wholeNumber(amount);
    if (!value) return {amount};
    // The text already carries its minus sign, so nothing is put in front.
    if (*value < 0) return {amount, tone::loss};
    return {'+' + amount, *value > 0 ? tone::gain : tone::plain};
}

Shown creditDebit(const QString& amount) {
    const auto value = wholeNumber(amount);
    if (!value) return {amount};
    return *value < 0 ? Shown{amount, tone::loss} : Shown{'+' + amount, tone::gain};
}

Shown detailAmount(const QString& amount) {
    const auto value = wholeNumber(amount);
    if (!value) return {amount};
    // Writes a fixed "0", so "00" is shown as "0" as well.
    if (*value == 0) return {"0"};
    return *value > 0 ? Shown{'+' + amount, tone::gain} : Shown{amount, tone::loss};
}

Shown transactionState(const QString& code) {
    return byCode(code, {{"S", {"Success", tone::gain}},
                         {"P", {"Pending", tone::pending}},
                         {"F", {"Failed", tone::loss}},
                         {"C", {"Canceled", tone::loss}}});
}

Shown withdrawalState(const QString& code) {
    // Kept apart from the other tables because letters are reused: "R" is Reject here but REFUND
    // as a type, and "P" is Pending here but DEPOSIT there.
    return byCode(code, {{"A", {"Success", tone::gain}},
                         {"P", {"Pending", tone::pending}},
                         {"F", {"Failed", tone::loss}},
                         {"R", {"Reject", tone::loss}}});
}

QString transactionType(const QString& code) {
    // Three codes, "P", "CF" and "PU", share one label. The tone is dropped, since the type is
    // shown without a colour.
    return byCode(code, {{"A", {"ADMIN"}},
                         {"G", {"GAME"}},
                         {"P", {"DEPOSIT"}},
                         {"CF", {"DEPOSIT"}},
                         {"PU", {"DEPOSIT"}},
                         {"REF", {"REFERRAL"}},
                         {"B", {"BONUS"}},
                         {"R", {"REFUND"}},
                         {"O", {"OTHER"}}})
        .text;
}

QString dateTime(const QString& milliseconds) {
    const auto local = ExtensionMethods_Ludo::FromUnixTime(milliseconds);
    // With AP in the format, hh counts twelve hours: 15:05 is shown as 03:05 with the afternoon
    // marker.
    return local ? QLocale().toString(*local, "dd/MM/yyyy hh:mm AP") : milliseconds;
}

QString gameDate(const QString& milliseconds) {
    return milliseconds == "0" ? "--" : dateTime(milliseconds);
}

} // namespace record_text
} // namespace marvolt
