// The backend's one SQLite database. Values reach it only as bound parameters.
#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariant>

#include <functional>
#include <optional>
#include <stdexcept>

namespace marvolt::backend {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// The file could not be written, as when the disk is full: nothing of the failed work has been kept.
struct UnsavedError : DatabaseError {
    using DatabaseError::DatabaseError;
};

class Row {
public:
    explicit Row(const QSqlRecord& record) : record_(record) {}

    QString text(const char* column) const { return record_.value(column).toString(); }
    qint64 number(const char* column) const { return record_.value(column).toLongLong(); }
    bool flag(const char* column) const { return number(column) != 0; }
    QByteArray bytes(const char* column) const { return record_.value(column).toByteArray(); }

private:
    QSqlRecord record_;
};

class Database {
public:
    /// ":memory:" gives a database that lasts as long as this object.
    explicit Database(const QString& path);
    Database(const Database&) = delete;
    ~Database();

    // The statement is a literal, so that nothing from outside can become part of it.
    std::vector<Row> rows(const char* sql, const QVariantList& values = {});
    std::optional<Row> row(const char* sql, const QVariantList& values = {});
    /// Gives the number of rows that were changed.
    int run(const char* sql, const QVariantList& values = {});
    /// Gives the id of the new row.
    qint64 insert(const char* sql, const QVariantList& values);

    /// All of `work` or, when it throws, none of it. Transactions may be nested. When the outermost one
    /// cannot be committed, it is rolled back and `UnsavedError` thrown, so that the next one starts clean.
    void transaction(const std::function<void()>& work);

private:
    QSqlQuery execute(const char* sql, const QVariantList& values);

    QSqlDatabase database_;
    int depth_ = 0;
};

} // namespace marvolt::backend
