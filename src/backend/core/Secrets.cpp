/*
 * Makes random hexadecimal tokens and one-way digests. A token gets a single SHA-256; a password
 * gets salted PBKDF2, written as "rounds:salt:key", from which passwordMatches takes rounds and
 * salt to compute the whole text again.
 */
#include "backend/core/Secrets.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace marvolt::backend {
namespace {

QString hashWith(const QString& password, int rounds, const QString& salt) {
    // The salt goes in as the bytes of its hexadecimal text, not decoded; decoding it would break
    // the hashes already stored.
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, password.toUtf8(),
                                                              salt.toUtf8(), rounds, 32);
    return QString("%1:%2:%3").arg(QString::number(rounds), salt, key.toHex());
}

} // namespace

QString randomHex(int bytes) {
    QByteArray random(bytes, 0);
    for (char& byte : random) byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return random.toHex();
}

QString digestOf(const QString& token) {
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString hashPassword(const QString& password, int rounds) {
    return hashWith(password, rounds, randomHex(16));
}

bool passwordMatches(const QString& password, const QString& hash) {
    // Text without a positive number before its first colon matches no password.
    const int rounds = hash.section(':', 0, 0).toInt();
    return rounds > 0 && hashWith(password, rounds, hash.section(':', 1, 1)) == hash;
}

} // namespace marvolt::backend
