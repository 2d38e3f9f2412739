// How both ends write an amount of money: the sign, a space and the whole rupees, ungrouped as a balance is.
#pragma once

#include <QString>

namespace marvolt {

/// "₹ 125000".
QString rupees(qint64 amount);
/// The same for an amount already written as digits, a fraction's included: "₹ 40.5".
QString rupees(const QString& amount);

} // namespace marvolt
