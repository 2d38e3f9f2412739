// Things that must not be guessed. They come from the system's random source, never from the game's seeded
// one.
#pragma once

#include <QString>

namespace marvolt::backend {

/// Twice as many hexadecimal digits as `bytes`.
QString randomHex(int bytes);
/// The form in which a token is stored, so that the database holds none that could be used.
QString digestOf(const QString& token);

} // namespace marvolt::backend
