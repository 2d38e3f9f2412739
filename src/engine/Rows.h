// The model of a list that recycles its rows. A row is a Q_GADGET record, which a delegate receives as `row`.
#pragma once

#include "engine/Model.h"

#include <QAbstractListModel>

namespace marvolt {

class Rows : public QAbstractListModel {
    Q_OBJECT
    MARVOLT_MODEL(RowsModel)

public:
    explicit Rows(QObject* parent = nullptr, const QString& name = {});

    template <class Records>
    void assign(const Records& records) {
        QVariantList rows;
        for (const auto& record : records) rows.append(QVariant::fromValue(record));
        replace(std::move(rows));
    }

    template <class Record>
    Record at(int index) const {
        return rows_.at(index).value<Record>();
    }

    void clear() { replace({}); }
    int count() const { return static_cast<int>(rows_.size()); }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex& index, int) const override { return rows_.value(index.row()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

private:
    void replace(QVariantList rows);

    QVariantList rows_;
};

} // namespace marvolt
