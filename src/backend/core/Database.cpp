#include "backend/core/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace marvolt::backend {

Database::Database(const QString& path)
    : database_(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString())) {
    database_.setDatabaseName(path);
    if (!database_.open()) throw DatabaseError(database_.lastError().text().toStdString());
    run("PRAGMA foreign_keys = ON");
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

Database::~Database() {
    const QString name = std::exchange(database_, {}).connectionName();
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery Database::execute(const char* sql, const QVariantList& values) {
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) throw DatabaseError(query.lastError().text().toStdString());
    for (const QVariant& value : values) {
        // Qt would store a default-constructed text as NULL.
        const bool isNullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.addBindValue(isNullText ? QString("") : value);
    }
    if (!query.exec()) throw DatabaseError(query.lastError().text().toStdString());
    return query;
}

std::vector<Row> Database::rows(const char* sql, const QVariantList& values) {
    std::vector<Row> rows;
    for (QSqlQuery query = execute(sql, values); query.next();) rows.emplace_back(query.record());
    return rows;
}

std::optional<Row> Database::row(const char* sql, const QVariantList& values) {
    QSqlQuery query = execute(sql, values);
    return query.next() ? std::optional(Row(query.record())) : std::nullopt;
}

int Database::run(const char* sql, const QVariantList& values) {
    return execute(sql, values).numRowsAffected();
}

qint64 Database::insert(const char* sql, const QVariantList& values) {
    return execute(sql, values).lastInsertId().toLongLong();
}

void Database::transaction(const std::function<void()>& work) {
    run("SAVEPOINT work");
    try {
        work();
    } catch (...) {
        run("ROLLBACK TO work");
        run("RELEASE work");
        throw;
    }
    run("RELEASE work");
}

} // namespace marvolt::backend
