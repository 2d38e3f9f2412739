// The server's own deposit page, which the app opens in its web view. The page ends itself by going to
// "marvolt://" and one of "sucess", "failed" or "cancel", which the app's web view takes as its message.
#pragma once

#include "backend/core/Ledger.h"

#include <QByteArray>

namespace marvolt::backend {

QByteArray depositPage(const QString& playerName, const QString& ticket, Money highest);
QByteArray depositPageMissing();
/// For an opening without the player's own session.
QByteArray depositPageRefused();

} // namespace marvolt::backend
