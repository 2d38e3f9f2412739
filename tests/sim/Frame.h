// A Socket.IO message from or to the game server as the simulator's judges read it: by a JSON library of its
// own, not by the app's reader, so that a fault in the app's reading cannot also blind the judge.
#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace marvolt::sim {

struct Frame {
    using Value = nlohmann::json;
    enum class Kind { Connect, Event, Ack };

    Kind kind = Kind::Event;
    std::optional<int> ackId;
    /// For an event, its name; empty for an acknowledgement.
    QString event;
    /// What an event or an acknowledgement carries first; null when it carries nothing.
    Value payload;

    /// Nothing for a frame of another kind, such as a ping, or one whose JSON does not parse.
    static std::optional<Frame> read(const QString& text);
};

/// The member of an object, or null when there is none or the value is no object.
const Frame::Value& member(const Frame::Value& object, const char* key);
/// The protocol writes numbers and truths both plainly and as text. Each raises `Failure` on what is
/// neither.
int wholeNumber(const Frame::Value& value);
QString text(const Frame::Value& value);
bool truth(const Frame::Value& value);

} // namespace marvolt::sim
