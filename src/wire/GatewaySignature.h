// How a payment gateway signs what it says about a payment, so that the server that receives it can tell the
// gateway's word from anybody else's. The gateway and the server share the key; the app never sees it.
#pragma once

#include <QStringList>

namespace marvolt {

/// Base64 of HMAC-SHA256 over the values joined by "|".
QString gatewaySignature(const QString& key, const QStringList& values);
/// False for an empty key as well, which signs nothing.
bool isGatewaySignature(const QString& key, const QStringList& values, const QString& signature);

} // namespace marvolt
