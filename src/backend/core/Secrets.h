// Things that must not be guessed. They come from the system's random source, never from the game's seeded
// one.
#pragma once

#include <QString>

namespace marvolt::backend {

/// Twice as many hexadecimal digits as `bytes`.
QString randomHex(int bytes);
/// The form in which a token is stored, so that the database holds none that could be used.
QString digestOf(const QString& token);

/// Salted and slow. The hash names its rounds, so that the number can be raised for new ones.
QString hashPassword(const QString& password, int rounds);
bool passwordMatches(const QString& password, const QString& hash);

} // namespace marvolt::backend
