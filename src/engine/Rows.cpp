/*
 * Swaps all rows inside one model reset, so attached views reread the list.
 */
#include "engine/Rows.h"

namespace marvolt {

Rows::Rows(QObject* parent, const QString& name) : QAbstractListModel(parent) {
    setObjectName(name);
}

void Rows::replace(QVariantList rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

} // namespace marvolt
