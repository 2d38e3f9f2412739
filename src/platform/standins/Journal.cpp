#include "platform/standins/Journal.h"

#include "engine/Files.h"

#include <QUuid>

namespace marvolt {

Journal::Journal(const QDir& dataDir, const QString& name)
    : folder_(dataDir.filePath("services")), stem_(folder_ + '/' + name) {}

void Journal::write(const QString& call, Json::Object details) const {
    details.emplace(details.begin(), "call", call);
    if (makeFolder(folder_)) appendLine(file("jsonl"), Json::object(std::move(details)).compact());
}

std::vector<Json> Journal::records(const QString& call) const {
    std::vector<Json> found;
    for (const QByteArray& line : readFile(file("jsonl")).value_or("").split('\n')) {
        if (Json record = Json::parse(line); record["call"] == Json(call)) found.push_back(std::move(record));
    }
    return found;
}

QString Journal::lastingId() const {
    QByteArray id = readFile(file("id")).value_or("");
    // A file that cannot be read counts as an empty one, and either gets a new id.
    if (id.isEmpty()) {
        id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        replaceFile(file("id"), id);
    }
    return id;
}

} // namespace marvolt
