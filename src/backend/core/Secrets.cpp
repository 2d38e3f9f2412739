#include "backend/core/Secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace marvolt::backend {

QString randomHex(int bytes) {
    QByteArray random(bytes, 0);
    for (char& byte : random) byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return random.toHex();
}

QString digestOf(const QString& token) {
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace marvolt::backend
