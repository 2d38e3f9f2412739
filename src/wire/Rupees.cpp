/*
 * Puts the rupee sign before an amount; numbers become digits first.
 */
#include "wire/Rupees.h"

namespace marvolt {

QString rupees(qint64 amount) {
    return rupees(QString::number(amount));
}

QString rupees(const QString& amount) {
    return "₹ " + amount;
}

} // namespace marvolt
