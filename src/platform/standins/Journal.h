// What a stand-in was told, in place of the service that it stands in for: one JSON record a line, in
// services/NAME.jsonl of the data folder.
#pragma once

#include "wire/Json.h"

#include <QDir>

namespace marvolt {

class Journal {
public:
    Journal(const QDir& dataDir, const QString& name);

    /// The record is {"call": call}, followed by the details.
    void write(const QString& call, Json::Object details = {}) const;
    /// The records of one call, oldest first.
    std::vector<Json> records(const QString& call) const;

    /// A random id that is made on first use and lasts as long as the data folder.
    QString lastingId() const;
    /// The path of a further file of this stand-in.
    QString file(const QString& suffix) const { return stem_ + '.' + suffix; }

private:
    const QString folder_;
    const QString stem_;
};

} // namespace marvolt
