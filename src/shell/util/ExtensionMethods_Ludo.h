// Formatting and conversion that many screens share.
#pragma once

#include "engine/Random.h"

#include <QDateTime>
#include <QImage>

#include <optional>

namespace marvolt::ExtensionMethods_Ludo {

/// A copy in which everything outside the largest centred circle is transparent.
QImage RoundCrop(const QImage& sourceTexture);

/// The value of the first JSON string in the text; empty when the text has no double quote.
QString JsonToString(const QString& target);
/// The second piece of the text, split at every match of the regular expression `s`.
QString JsonToString(const QString& target, const QString& s);

/// Milliseconds since 1970-01-01 UTC as local time.
QDateTime FromUnixTime(qint64 unixTime);
/// Nothing when the text is no whole number.
std::optional<QDateTime> FromUnixTime(const QString& unixTime);

/// A short amount: 999, 1.5K, 2.5L, 1.23Cr.
QString ConvertToCurrency(double amount);
/// The whole amount grouped the Indian way: 1234, 12,345, 12,34,567.
QString ConvertToIndian(double amount);

template <class List>
void Swap(List& list, int index1, int index2) {
    std::swap(list[index1], list[index2]);
}

template <class List>
void Shuffle(List& list, Random& random) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) Swap(list, i, random.range(i, count));
}

} // namespace marvolt::ExtensionMethods_Ludo
