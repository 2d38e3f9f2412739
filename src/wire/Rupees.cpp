#include "wire/Rupees.h"

namespace marvolt {

QString rupees(qint64 amount) {
    return "₹ " + QString::number(amount);
}

} // namespace marvolt
