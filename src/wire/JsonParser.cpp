// Reads JSON text by recursive descent.
#include "wire/Json.h"

#include <cmath>

namespace marvolt {
namespace {

// Eats the text from the front of `rest_`: `value` looks for an opening token and hands over to
// the method for that kind, which leaves `rest_` just past what it read. Checks go through
// `require`, whose `JsonError` ends the whole descent, and `Json::parse` turns that into an empty
// `Json`. Text left after the one value is an error too.
class Parser {
public:
    explicit Parser(QByteArrayView text) : rest_(text) { take("\xEF\xBB\xBF"); }

    Json document() {
        Json json = value(0);
        skipSpace();
        require(rest_.isEmpty());
        return json;
    }

private:
    // Bounds the recursion, and so the stack. The outermost value has depth 0, so 64 arrays inside
    // each other pass if the innermost is empty, but a number in it would be at depth 64 and is
    // refused.
    static constexpr int deepestNesting = 64;

    static void require(bool condition) {
        if (!condition) throw JsonError("not JSON");
    }

    void skipSpace() { takeWhile(" \t\r\n"); }

    QByteArrayView takeBytes(qsizetype count) {
        require(count <= rest_.size());
        const QByteArrayView taken = rest_.first(count);
        rest_ = rest_.sliced(count);
        return taken;
    }

    QByteArrayView takeWhile(QByteArrayView allowed) {
        qsizetype count = 0;
        while (count < rest_.size() && allowed.contains(rest_[count])) ++count;
        return takeBytes(count);
    }

    bool take(QByteArrayView token) {
        // The space is gone even if the token then does not match. `string` reads with `takeBytes`
        // instead, so that blanks inside a text survive.
        skipSpace();
        if (!rest_.startsWith(token)) return false;
        takeBytes(token.size());
        return true;
    }

    Json value(int depth) {
        require(depth < deepestNesting);
        if (take("\"")) return string();
        if (take("{")) return object(depth);
        if (take("[")) return array(depth);
        if (take("true")) return true;
        if (take("false")) return false;
        if (take("null")) return nullptr;
        // Whatever begins with no known token ends up here, and an empty run of digits is no
        // number: this is what refuses `[1,]`.
        return number();
    }

    Json object(int depth) {
        Json::Object members;
        if (take("}")) return Json::object();
        do {
            require(take("\""));
            QString key = string();
            require(take(":"));
            members.emplace_back(std::move(key), value(depth + 1));
        } while (take(","));
        require(take("}"));
        return Json::object(std::move(members));
    }

    Json array(int depth) {
        Json::Array items;
        if (take("]")) return Json::array();
        do {
            items.push_back(value(depth + 1));
        } while (take(","));
        require(take("]"));
        return Json::array(std::move(items));
    }

    Json number() {
        bool isNumber = false;
        const double parsed = takeWhile("0123456789+-.eE").toDouble(&isNumber);
        require(isNumber && std::isfinite(parsed));
        return parsed;
    }

    /// The opening quote has been taken.
    QString string() {
        QString text;
        while (true) {
            // Both bytes that end a run are ASCII and never occur inside a longer UTF-8 character,
            // so no character is cut in two.
            qsizetype plain = 0;
            while (plain < rest_.size() && rest_[plain] != '"' && rest_[plain] != '\\') ++plain;
            text += QString::fromUtf8(takeBytes(plain));
            if (takeBytes(1)[0] == '"') return text;
            text += escaped();
        }
    }

    QChar escaped() {
        const char code = takeBytes(1)[0];
        if (code == 'u') {
            bool isHex = false;
            const ushort unit = takeBytes(4).toUShort(&isHex, 16);
            require(isHex);
            return QChar(unit);
        }
        // The two strings run in parallel: `n` is at index 5 of this one, and the newline at index
        // 5 of the other.
        const qsizetype index = QByteArrayView("\"\\/bfnrt").indexOf(code);
        require(index >= 0);
        return QLatin1Char("\"\\/\b\f\n\r\t"[index]);
    }

    QByteArrayView rest_;
};

} // namespace

Json Json::parse(QByteArrayView text) {
    try {
        return Parser(text).document();
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace marvolt
