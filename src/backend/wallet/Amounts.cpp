/*
 * Turns text into money within a limit. readAmount answers bad input with a complaint to show the
 * player, readFee with nothing at all.
 */
#include "backend/wallet/Amounts.h"

#include <QRegularExpression>

namespace marvolt::backend {

AmountReading readAmount(const QString& text, Money highest) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {.complaint = "Please enter an amount."};
    static const QRegularExpression wholeNumber(R"(^[+-]?[0-9]+$)");
    // Signs are let through so that "-5" gets the complaint about size, not form; "1.5" and
    // "1,000" stop here.
    if (!wholeNumber.match(trimmed).hasMatch())
        return {.complaint = "Please enter the amount as a whole number of rupees."};

    bool fits = false;
    const Money amount = trimmed.toLongLong(&fits);
    // A number too long for 64 bits is as far out as its sign says.
    const bool tooSmall = fits ? amount <= 0 : trimmed.startsWith('-');
    if (tooSmall) return {.complaint = "The amount must be more than " + rupees(0) + '.'};
    if (!fits || amount > highest) return {.complaint = "The amount can be at most " + rupees(highest) + '.'};
    return {.amount = amount};
}

std::optional<Money> readFee(const QString& text, Money highest) {
    const bool digits = std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
    bool isNumber = false;
    const Money fee = text.toLongLong(&isNumber);
    // Empty text passes the digit test and is turned away because toLongLong fails on it, as it
    // does past 64 bits.
    return digits && isNumber && fee <= highest ? std::optional(fee) : std::nullopt;
}

} // namespace marvolt::backend
