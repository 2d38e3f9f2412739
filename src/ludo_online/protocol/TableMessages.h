// Reading the game server's messages. Every reader raises `JsonError` for what it cannot use, and that ends
// the handler of the message at this point: see `handleMessage`.
#pragma once

#include "ludo/board/TokenData.h"
#include "ludo_online/protocol/OnlinePlayClasses.h"

namespace marvolt::messages {

/// How strictly the plain values of a message are read. Each event has one way.
enum class Reading {
    /// A text must be a JSON string, and an integer a JSON number.
    Field,
    /// Either may come as the other.
    Tree,
};

bool isSeat(int number);
bool isDie(int value);

QString text(const Json& value, Reading reading);
int seat(const Json& value, Reading reading);
/// An integer that travels as a JSON string.
int quotedInteger(const Json& value, int lowest, int highest);
std::vector<int> dice(const Json& array);

/// A record that a table can live by: it names a room and seats that exist, and has a user for every seat.
OnlinePlayClasses::RootObject tableRecord(const Json& message);
/// The member "tokens". A position that an entry does not give is `TokenData::notGiven`.
std::vector<TokenData> tokenList(const Json& message);

/// Runs the handler as far as the message allows. What it has done by then stays done.
void handleMessage(const std::function<void()>& handler);

} // namespace marvolt::messages
