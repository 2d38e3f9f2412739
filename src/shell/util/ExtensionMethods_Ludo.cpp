/*
 * Turns amounts, timestamps, quoted text and pictures into the form that screens show. The two
 * amount formatters share the helpers for sign, digits and grouping.
 */
#include "shell/util/ExtensionMethods_Ludo.h"

#include "wire/Json.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace marvolt::ExtensionMethods_Ludo {
namespace {

QString wholeDigits(double amount) {
    return QString::number(std::abs(std::trunc(amount)), 'f', 0);
}

QString signOf(double amount) {
    // The fraction is cut off elsewhere, so -0.5 must give "0" and not "-0".
    return amount <= -1 ? "-" : "";
}

QString grouped(QString digits, int groupSize) {
    // The first comma stands three digits from the right and the rest follow by group size: with
    // 2, "1234567" becomes "1234,567" and then "12,34,567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= groupSize) digits.insert(at, ',');
    return digits;
}

QString shortened(double amount, float unit, double steps, const char* suffix) {
    const double quotient = static_cast<float>(amount) / unit;
    // In the default rounding mode a tie goes to the even digit: 1250 in K with 10 steps is 12.5,
    // then 12, and shows as "1.2K".
    const double tiesToEven = std::nearbyint(quotient * steps) / steps;
    return QString::number(tiesToEven, 'f', QLocale::FloatingPointShortest) + suffix;
}

} // namespace

QImage RoundCrop(const QImage& sourceTexture) {
    // Clearing a pixel below needs an alpha channel, which the source may lack.
    QImage cropped = sourceTexture.convertToFormat(QImage::Format_ARGB32);
    const double radius = std::min(cropped.width(), cropped.height()) * 0.5;
    for (int y = 0; y < cropped.height(); ++y) {
        for (int x = 0; x < cropped.width(); ++x) {
            const double distance = std::hypot(x - cropped.width() * 0.5, y - cropped.height() * 0.5);
            if (distance >= radius) cropped.setPixel(x, y, 0);
        }
    }
    return cropped;
}

QString JsonToString(const QString& target) {
    const qsizetype open = target.indexOf('"');
    if (open < 0) return {};
    qsizetype close = open + 1;
    while (close < target.size() && target[close] != '"') close += target[close] == '\\' ? 2 : 1;

    const QString inside = target.mid(open + 1, close - open - 1);
    // Quoting the piece again lets the parser decode its escapes; if that fails, the raw text is
    // returned.
    return Json::parse(('"' + inside + '"').toUtf8()).textOr(inside);
}

QString JsonToString(const QString& target, const QString& s) {
    // Without a match there is no second piece, and the result is empty.
    return target.split(QRegularExpression(s)).value(1);
}

QDateTime FromUnixTime(qint64 unixTime) {
    return QDateTime::fromMSecsSinceEpoch(unixTime);
}

std::optional<QDateTime> FromUnixTime(const QString& unixTime) {
    constexpr qint64 year10000 = 253'402'300'800'000;
    bool isNumber = false;
    const qint64 milliseconds = unixTime.toLongLong(&isNumber);
    // Numbers beyond the bound, on either side of 1970, are refused just like text that is no
    // number.
    if (!isNumber || milliseconds <= -year10000 || milliseconds >= year10000) return std::nullopt;
    return FromUnixTime(milliseconds);
}

QString ConvertToCurrency(double amount) {
    if (amount >= 1e7) return shortened(amount, 1e7F, 100, "Cr");
    if (amount >= 1e5) return shortened(amount, 1e5F, 100, "L");
    if (amount >= 1e3) return shortened(amount, 1e3F, 10, "K");
    // Negative amounts reach this line whatever their size, so -1500 gives "-1,500".
    return signOf(amount) + grouped(wholeDigits(amount), 3);
}

QString ConvertToIndian(double amount) {
    const QString digits = wholeDigits(amount);
    return signOf(amount) + (digits.size() <= 4 ? digits : grouped(digits, 2));
}

} // namespace marvolt::ExtensionMethods_Ludo
