// Files of the app's own.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace marvolt {

/// Makes the folder if need be; false when it cannot be written.
bool makeFolder(const QString& path);

std::optional<QByteArray> readFile(const QString& path);

/// Makes the folder if need be. The file is for its user alone, and holds either its old content or the new
/// whenever the process is killed.
bool replaceFile(const QString& path, const QByteArray& content);

/// Adds one line to a file that is for its user alone.
bool appendLine(const QString& path, const QByteArray& line);

} // namespace marvolt
