/*
 * Splits one text frame into its kind, acknowledgement number and first payload, then reads
 * loosely typed JSON values out of that payload. A malformed frame gives nothing, whereas a value
 * of the wrong type raises `Failure`. Lookups of absent members yield null, so they can be nested,
 * and the gap shows only on conversion.
 */
#include "sim/Frame.h"

#include "sim/Simulation.h"

#include <cmath>

namespace marvolt::sim {

std::optional<Frame> Frame::read(const QString& text) {
    // Engine.IO's message, then Socket.IO's kind: 0 to connect, 2 an event, 3 an acknowledgement.
    if (text.size() < 2 || text[0] != '4') return std::nullopt;
    Frame frame;
    const QChar kind = text[1];
    if (kind == '0') {
        frame.kind = Kind::Connect;
        return frame;
    }
    if (kind != '2' && kind != '3') return std::nullopt;
    frame.kind = kind == '2' ? Kind::Event : Kind::Ack;
    // In `4312[{}]` the digits end at index 4, which gives acknowledgement 12 and the body `[{}]`.
    qsizetype digits = 2;
    while (digits < text.size() && text[digits].isDigit()) ++digits;
    if (digits > 2) frame.ackId = text.sliced(2, digits - 2).toInt();

    const QByteArray body = text.sliced(digits).toUtf8();
    // With exceptions off, broken JSON comes back as a discarded value, which the array check
    // below rejects.
    const Value items = Value::parse(body.begin(), body.end(), nullptr, false);
    if (!items.is_array() || items.empty()) return std::nullopt;
    if (frame.kind == Kind::Ack) {
        frame.payload = items.front();
        return frame;
    }
    if (!items.front().is_string()) return std::nullopt;
    frame.event = QString::fromStdString(items.front().get<std::string>());
    if (items.size() > 1) frame.payload = items.at(1);
    return frame;
}

const Frame::Value& member(const Frame::Value& object, const char* key) {
    // Static, so that the returned reference outlives the call; a found member lives only as long
    // as `object`.
    static const Frame::Value none;
    if (!object.is_object()) return none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

int wholeNumber(const Frame::Value& value) {
    if (value.is_number_integer()) return value.get<int>();
    // 3.0 passes as 3, while 3.5 falls through to the throw.
    if (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>())
        return static_cast<int>(value.get<double>());
    bool isNumber = false;
    const int number =
        value.is_string() ? QString::fromStdString(value.get<std::string>()).toInt(&isNumber) : 0;
    if (!isNumber) throw Failure("the server sent a number that is not one");
    return number;
}

QString text(const Frame::Value& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    // Ids sent as 7 and as "7" thus become the same map key.
    if (value.is_number_integer()) return QString::number(value.get<long long>());
    throw Failure("the server sent a text that is not one");
}

bool truth(const Frame::Value& value) {
    if (value.is_boolean()) return value.get<bool>();
    // "True" is accepted, but a number such as 1 raises.
    const QString written = value.is_string() ? text(value).toLower() : QString();
    if (written != "true" && written != "false") throw Failure("the server sent a truth that is not one");
    return written == "true";
}

} // namespace marvolt::sim
