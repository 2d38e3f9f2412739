/*
 * Judges an address by its scheme and host alone, without looking any name up.
 */
#include "platform/Network.h"

#include <QHostAddress>

namespace marvolt {

bool isLoopback(const QUrl& url) {
    // A host name that is no literal address gives a null `QHostAddress`, which is not loopback.
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool isSafeToContact(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() == "https" || url.scheme() == "wss") return true;
    return (url.scheme() == "http" || url.scheme() == "ws") && isLoopback(url);
}

} // namespace marvolt
