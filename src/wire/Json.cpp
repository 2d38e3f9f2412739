/*
 * Builds, looks up, converts and writes JSON values held in one variant. Lookups hand out
 * references and fall back to a shared missing value, so they can be chained through absent
 * members. The lenient readers convert text first and then go by the strict rules.
 */
#include "wire/Json.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace marvolt {
namespace {

// One static value serves every failed lookup, because the callers return a reference that must
// outlive the call.
const Json& missing() {
    static const Json value;
    return value;
}

// The range is checked before the cast, since casting a double that an int cannot hold is
// undefined. NaN fails the first test, as it equals nothing, and infinity fails the second.
int wholeNumber(double value, int lowest, int highest) {
    if (value != std::trunc(value)) throw JsonError("expected a whole number");
    if (value < lowest || value > highest) throw JsonError("a number is out of range");
    return static_cast<int>(value);
}

QByteArray numberText(double value) {
    if (!std::isfinite(value)) return "null";
    // Zero needs its own case, being below the lower bound. So 0.5 is written plainly, and 1e20
    // with an exponent.
    const bool plain = value == 0 || (std::abs(value) < 1e18 && std::abs(value) > 1e-6);
    return QByteArray::number(value, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
}

QByteArray quoted(const QString& text) {
    QByteArray out = "\"";
    for (const char byte : text.toUtf8()) {
        if (byte == '"' || byte == '\\')
            out.append('\\').append(byte);
        else if (static_cast<unsigned char>(byte) < 0x20)
            out.append("\\u").append(QByteArray::number(byte, 16).rightJustified(4, '0'));
        else
            out.append(byte);
    }
    return out + '"';
}

} // namespace

Json Json::object(Object members) {
    Json json;
    json.value_ = std::move(members);
    return json;
}

Json Json::array(Array items) {
    Json json;
    json.value_ = std::move(items);
    return json;
}

QByteArray Json::compact() const {
    if (isBoolean()) return boolean() ? "true" : "false";
    if (isNumber()) return numberText(number());
    if (isString()) return quoted(string());

    QByteArrayList parts;
    if (isArray()) {
        for (const Json& item : items()) parts.append(item.compact());
        return '[' + parts.join(',') + ']';
    }
    if (isObject()) {
        for (const auto& [key, value] : members()) parts.append(quoted(key) + ':' + value.compact());
        return '{' + parts.join(',') + '}';
    }
    return "null";
}

const Json& Json::operator[](QAnyStringView key) const {
    if (!isObject()) return missing();
    const auto found =
        std::ranges::find_if(members(), [key](const auto& member) { return member.first == key; });
    return found == members().end() ? missing() : found->second;
}

const Json& Json::at(std::size_t position) const {
    if (isArray() && position < items().size()) return items()[position];
    if (isObject() && position < members().size()) return members()[position].second;
    return missing();
}

Json& Json::set(const QString& key, Json value) {
    // Any other kind of value is discarded here and replaced by an empty object.
    if (!isObject()) value_ = Object();
    auto& object = std::get<Object>(value_);
    const auto found = std::ranges::find(object, key, &Object::value_type::first);
    if (found == object.end())
        object.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
    return *this;
}

int Json::integer(int lowest, int highest) const {
    return wholeNumber(number(), lowest, highest);
}

// Letter case is ignored, so "TRUE" passes, but the number 1 becomes "1" and throws.
bool Json::asBoolean() const {
    const QString text = asText().toLower();
    if (text != "true" && text != "false") throw JsonError("expected true or false");
    return text == "true";
}

double Json::asNumber() const {
    if (!isString()) return number();
    bool isNumeric = false;
    const double value = string().toDouble(&isNumeric);
    if (!isNumeric || !std::isfinite(value)) throw JsonError("expected a number");
    return value;
}

int Json::asInteger(int lowest, int highest) const {
    return wholeNumber(asNumber(), lowest, highest);
}

QString Json::asText() const {
    return isNumber() || isBoolean() ? QString::fromLatin1(compact()) : string();
}

QString Json::textOr(const QString& fallback) const {
    return isString() || isNumber() || isBoolean() ? asText() : fallback;
}

// Members are compared in order, so two objects with the same members in another order are
// unequal, as are missing and null.
bool Json::operator==(const Json& other) const = default;

} // namespace marvolt
