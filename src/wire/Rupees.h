// How both ends write an amount of money: the sign, a space and the whole rupees grouped the Indian way.
#pragma once

#include <QString>

namespace marvolt {

/// "₹ 1,25,000".
QString rupees(qint64 amount);

} // namespace marvolt
