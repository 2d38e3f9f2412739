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
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        // The primary result codes of a file that cannot be written or read back.
        constexpr int readOnly = 8, ioError = 10, full = 13, cannotOpen = 14;
        const int code = error.nativeErrorCode().toInt() & 0xff;
        if (code == readOnly || code == ioError || code == full || code == cannotOpen)
            throw UnsavedError(error.text().toStdString());
        throw DatabaseError(error.text().toStdString());
    }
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
    const bool outermost = depth_ == 0;
    run("SAVEPOINT work");
    ++depth_;
    try {
        work();
        // The outermost release is the commit, which is where a full disk shows.
        run("RELEASE work");
        --depth_;
    } catch (...) {
        --depth_;
        if (!outermost) {
            run("ROLLBACK TO work");
            run("RELEASE work");
            throw;
        }
        // SQLite may have ended the transaction itself when the commit failed, or may have left it open.
        try {
            run("ROLLBACK");
        } catch (const DatabaseError&) {
        }
        throw;
    }
}

} // namespace marvolt::backend
