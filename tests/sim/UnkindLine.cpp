#include "sim/UnkindLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace marvolt::sim {
namespace {

/// How often each unkindness happens, where it can.
constexpr double repeats = 0.08;
constexpr double holdsAnAnswer = 0.3;
constexpr double sendsAStaleList = 0.15;
constexpr double tellsOfAnotherRoom = 0.04;
/// A held answer comes out at the latest after this many pongs, where no news of the game comes.
constexpr int longestHold = 3;

/// A Socket.IO message of the line, as far as the unkind line reads it: an event or an acknowledgement, with
/// its number if it has one, and what it carries. Read by Qt's own JSON reader, not by the app's.
struct Message {
    bool isEvent = false;
    std::optional<int> id;
    QString event;
    QJsonObject payload;

    static std::optional<Message> read(const QString& frame) {
        static const QRegularExpression shape(R"(^4([23])(\d*)(\[.*\])$)",
                                              QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = shape.match(frame);
        if (!match.hasMatch()) return std::nullopt;
        const QJsonArray items = QJsonDocument::fromJson(match.captured(3).toUtf8()).array();
        Message message;
        message.isEvent = match.captured(1) == "2";
        if (!match.captured(2).isEmpty()) message.id = match.captured(2).toInt();
        if (message.isEvent) {
            message.event = items.at(0).toString();
            message.payload = items.at(1).toObject();
        } else {
            message.payload = items.at(0).toObject();
        }
        return message;
    }
};

QString eventFrame(const QString& event, const QJsonObject& payload) {
    return "42" + QString::fromUtf8(QJsonDocument(QJsonArray{event, payload}).toJson(QJsonDocument::Compact));
}

} // namespace

UnkindLine::UnkindLine(testing::MemoryNetwork& network, quint32 seed, const Trial& trial,
                       const Timeline& timeline, QString who, TableNow tableNow)
    : network_(network),
      random_(seed),
      trial_(trial),
      timeline_(timeline),
      who_(std::move(who)),
      tableNow_(std::move(tableNow)) {
    network_.rewrite = [this](Direction direction, const QString& frame) {
        return rewrite(direction, frame);
    };
}

UnkindLine::~UnkindLine() {
    network_.rewrite = nullptr;
}

QStringList UnkindLine::rewrite(Direction direction, const QString& frame) {
    return direction == Direction::ToServer ? toServer(frame) : toApp(frame);
}

QStringList UnkindLine::toServer(const QString& frame) {
    const std::optional<Message> message = Message::read(frame);
    if (message && message->isEvent && message->id &&
        (message->event == "dice_rolled" || message->event == "move_made"))
        awaited_.insert(*message->id);
    // What the server has while the move is on its way, which it may send before the move reaches it.
    if (message && message->event == "move_made" && random_.chance(sendsAStaleList)) {
        if (const auto table = tableNow_()) {
            const QJsonValue tokens = QJsonDocument::fromJson("[" + table->second + "]").array().at(0);
            stale_ = eventFrame("tokenList", {{"room", table->first}, {"tokens", tokens}});
        }
    }
    return {frame};
}

QStringList UnkindLine::toApp(const QString& frame) {
    QStringList carried;
    if (frame.startsWith('0')) {
        // A new connection: what was held for the old one is lost with it, as on a line that breaks.
        awaited_.clear();
        held_.clear();
        stale_.reset();
        return {frame};
    }
    if (stale_) {
        note("sends again a list from before the move");
        carried.append(*std::exchange(stale_, std::nullopt));
    }
    const std::optional<Message> message = Message::read(frame);
    // Only an answer that set something off, from a server that answers before it tells what followed, so
    // that the news is sure to come after it; a strict server's answers are late enough as they are.
    if (message && !message->isEvent && message->id && awaited_.erase(*message->id) > 0 && !trial_.strict &&
        message->payload["status"].toInt() == 1 && random_.chance(holdsAnAnswer)) {
        note("holds back the answer " + QString::number(*message->id));
        held_.append(frame);
        if (held_.size() == 1) pongsSinceHeld_ = 0;
        return carried;
    }
    carried.append(frame);
    if (!message || !message->isEvent) return carried;

    const QString& event = message->event;
    const bool isPrompt = event == "make_diceroll" || event == "make_move";
    if (event == "make_diceroll" || event == "tokenList") room_ = message->payload["room"].toString();
    if ((isPrompt || event == "tokenList") && random_.chance(repeats)) {
        note("repeats " + event);
        carried.append(frame);
    }
    if ((event == "make_diceroll" || event == "tokenList") && random_.chance(tellsOfAnotherRoom)) {
        note("passes on " + event + " of another room");
        // Another table, where the tokens stand elsewhere and another seat is in turn.
        QJsonObject other = message->payload;
        other["room"] = room_ + "9";
        QJsonArray lists;
        for (const QJsonValue& entry : message->payload["tokens"].toArray()) {
            QJsonObject list = entry.toObject();
            QJsonArray places;
            for (qsizetype token = 0; token < list["tokens"].toArray().size(); ++token)
                places.append(random_.range(-1, 51));
            list["tokens"] = places;
            lists.append(list);
        }
        other["tokens"] = lists;
        if (other.contains("position")) other["position"] = (other["position"].toInt() + 1) % 4;
        carried.append(eventFrame(event, other));
    }
    // The news of the game that a held answer waits for; a pong alone lets it out only after a while.
    const bool news = event != "pong" && event != "received_emoji" && event != "broadcast_count";
    if (!held_.isEmpty() && (news || ++pongsSinceHeld_ >= longestHold)) {
        note("lets out the held answers after " + event);
        carried.append(held_);
        held_.clear();
    }
    return carried;
}

void UnkindLine::note(const QString& what) const {
    trial_.note(timeline_.now(), who_, "(the unkind line " + what + ")");
}

} // namespace marvolt::sim
