/*
 * Computes a keyed signature over values in their given order, and checks a received one by
 * computing it afresh and comparing the texts.
 */
#include "wire/GatewaySignature.h"

#include <QMessageAuthenticationCode>

namespace marvolt {

QString gatewaySignature(const QString& key, const QStringList& values) {
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(values.join('|').toUtf8(), key.toUtf8(), QCryptographicHash::Sha256)
            .toBase64());
}

bool isGatewaySignature(const QString& key, const QStringList& values, const QString& signature) {
    if (key.isEmpty()) return false;
    // Compared in full, whatever the first difference, so that the time taken tells nothing.
    const QByteArray expected = gatewaySignature(key, values).toLatin1();
    const QByteArray given = signature.toLatin1();
    if (expected.size() != given.size()) return false;
    char difference = 0;
    // A differing bit stays set to the end: "A" against "C" leaves 0x41 ^ 0x43 = 0x02. Equal sizes
    // keep both indexes in range.
    for (qsizetype i = 0; i < expected.size(); ++i) difference |= static_cast<char>(expected[i] ^ given[i]);
    return difference == 0;
}

} // namespace marvolt
