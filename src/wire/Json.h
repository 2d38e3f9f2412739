// A JSON value whose objects keep their members in order, which the protocols rely on and Qt's does not.
//
// Looking up never fails: what is absent is a missing value. Taking a value out throws `JsonError` when it is
// not of the kind asked for, so a parser reads straight down and `tryRead` makes it all or nothing.
#pragma once

#include <QByteArray>
#include <QString>

#include <concepts>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace marvolt {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<QString, Json>>;

    /// A missing value, which is written as null.
    Json() = default;
    Json(std::nullptr_t) : value_(nullptr) {}
    Json(std::same_as<bool> auto value) : value_(value) {}
    template <class Number>
        requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
    Json(Number value) : value_(static_cast<double>(value)) {}
    Json(const char* value) : value_(QString::fromUtf8(value)) {}
    Json(QString value) : value_(std::move(value)) {}

    static Json object(Object members = {});
    static Json array(Array items = {});
    template <class Range>
    static Json arrayOf(const Range& values) {
        return array(Array(std::begin(values), std::end(values)));
    }

    /// A missing value when the text is not JSON or is nested absurdly deep.
    static Json parse(QByteArrayView text);
    QByteArray compact() const;

    bool isMissing() const { return holds<std::monostate>(); }
    /// Neither missing nor null.
    bool isPresent() const { return !isMissing() && !holds<std::nullptr_t>(); }
    bool isBoolean() const { return holds<bool>(); }
    bool isNumber() const { return holds<double>(); }
    bool isString() const { return holds<QString>(); }
    bool isArray() const { return holds<Array>(); }
    bool isObject() const { return holds<Object>(); }

    const Json& operator[](QAnyStringView key) const;
    /// An array's item, or an object's member by its position.
    const Json& at(std::size_t position) const;
    bool has(QAnyStringView key) const { return (*this)[key].isPresent(); }
    /// Replaces the member, or adds it at the end.
    Json& set(const QString& key, Json value);

    // Strict: exactly this JSON type.
    bool boolean() const { return get<bool>("true or false"); }
    double number() const { return get<double>("a number"); }
    int integer(int lowest = INT_MIN, int highest = INT_MAX) const;
    const QString& string() const { return get<QString>("a string"); }
    const Array& items() const { return get<Array>("an array"); }
    const Object& members() const { return get<Object>("an object"); }

    // Lenient: a number or a flag may also come as its text, and a text as a number or a flag.
    bool asBoolean() const;
    double asNumber() const;
    int asInteger(int lowest = INT_MIN, int highest = INT_MAX) const;
    QString asText() const;
    /// Never throws: `fallback` stands in for whatever has no text.
    QString textOr(const QString& fallback = {}) const;

    bool operator==(const Json& other) const;

private:
    template <class T>
    bool holds() const {
        return std::holds_alternative<T>(value_);
    }

    template <class T>
    const T& get(const char* expected) const {
        if (!holds<T>()) throw JsonError(std::string("expected ") + expected);
        return std::get<T>(value_);
    }

    std::variant<std::monostate, std::nullptr_t, bool, double, QString, Array, Object> value_;
};

/// What `read` makes of the value, or nothing when the value does not have the shape that it expects.
template <class Reader>
auto tryRead(const Json& json, Reader read) -> std::optional<std::remove_cvref_t<decltype(read(json))>> {
    try {
        return read(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Reads every item of an array.
template <class Reader>
auto readList(const Json& array, Reader read) {
    std::vector<std::remove_cvref_t<decltype(read(array))>> list;
    for (const Json& item : array.items()) list.push_back(read(item));
    return list;
}

} // namespace marvolt
