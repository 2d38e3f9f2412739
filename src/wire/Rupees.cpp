#include "wire/Rupees.h"

#include <QLocale>

namespace marvolt {

QString rupees(qint64 amount) {
    return "₹ " + QLocale(QLocale::English, QLocale::India).toString(amount);
}

} // namespace marvolt
