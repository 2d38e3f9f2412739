// Reading an amount of money that a player typed. The app sends it as typed, so anything may come.
#pragma once

#include "backend/core/Ledger.h"
#include "wire/Rupees.h"

#include <QString>

namespace marvolt::backend {

struct AmountReading {
    /// Set when the amount can be used.
    std::optional<Money> amount;
    /// Otherwise, what to tell the player.
    QString complaint;
};

/// A whole number of rupees from 1 to `highest`.
AmountReading readAmount(const QString& text, Money highest);

/// An entry fee from 0 to `highest`, as the app sends it, never as typed: digits alone, where Qt's reading of
/// a number would take " 5" or "+5" as well.
std::optional<Money> readFee(const QString& text, Money highest);

} // namespace marvolt::backend
