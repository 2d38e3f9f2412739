/*
 * Reads, replaces and appends to files, reporting failure by an empty optional or false; both
 * writers go through openPrivately, which makes the parent folder first.
 */
#include "engine/Files.h"

#include <QDir>
#include <QSaveFile>

namespace marvolt {
namespace {

bool openPrivately(QFileDevice& file, QIODevice::OpenMode mode) {
    return makeFolder(QFileInfo(file.fileName()).path()) && file.open(mode) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

bool makeFolder(const QString& path) {
    return !path.isEmpty() && QDir().mkpath(path) && QFileInfo(path).isWritable();
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// QSaveFile writes to a temporary file until commit, so a failed open or a short write skips the
// commit and leaves the old content in place.
bool replaceFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    return openPrivately(file, QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

bool appendLine(const QString& path, const QByteArray& line) {
    QFile file(path);
    return openPrivately(file, QIODevice::Append) && file.write(line + '\n') > 0;
}

} // namespace marvolt
