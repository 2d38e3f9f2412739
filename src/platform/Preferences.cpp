/*
 * Holds the preferences in a map that is loaded once from a JSON file and written back whole.
 * `unsaved_` records that the map has changes the file lacks: `save` does nothing without it, and
 * a failed write leaves it set so that the next `save` tries again.
 */
#include "platform/Preferences.h"

#include "engine/Files.h"

#include <QDebug>
#include <QFile>

namespace marvolt {

Preferences::Preferences(QString path) : path_(std::move(path)) {
    if (!path_.isEmpty() && QFile::exists(path_)) load();
}

void Preferences::load() {
    const Json stored = Json::parse(readFile(path_).value_or(QByteArray()));
    if (stored.isObject()) {
        values_ = {stored.members().begin(), stored.members().end()};
        return;
    }
    const QString aside = path_ + ".unreadable";
    // `QFile::rename` does not overwrite, so an earlier set-aside file has to go first; only the
    // latest is kept.
    QFile::remove(aside);
    QFile::rename(path_, aside);
    qWarning().noquote() << "The preferences could not be read; they were set aside as" << aside;
}

QStringList Preferences::keys() const {
    QStringList keys;
    for (const auto& entry : values_) keys.append(entry.first);
    return keys;
}

Json Preferences::get(const QString& key) const {
    return hasKey(key) ? values_.at(key) : Json();
}

QString Preferences::getString(const QString& key, const QString& fallback) const {
    const Json value = get(key);
    return value.isString() ? value.string() : fallback;
}

int Preferences::getInt(const QString& key, int fallback) const {
    const Json value = get(key);
    if (!value.isNumber()) return fallback;
    return tryRead(value, [](const Json& number) { return number.integer(); }).value_or(fallback);
}

void Preferences::set(const QString& key, Json value) {
    // Setting an equal value does not mark the store as unsaved, which spares a needless write.
    if (get(key) == value) return;
    values_[key] = std::move(value);
    unsaved_ = true;
}

void Preferences::deleteKey(const QString& key) {
    // With `|=`, an earlier unsaved change stays on record even if this key was not there to
    // erase, and the `save` below writes it too.
    unsaved_ |= values_.erase(key) > 0;
    save();
}

void Preferences::deleteAll() {
    unsaved_ |= !values_.empty();
    values_.clear();
    save();
}

void Preferences::save() {
    if (!unsaved_ || path_.isEmpty()) return;
    unsaved_ = !replaceFile(path_, Json::object({values_.begin(), values_.end()}).compact());
    if (unsaved_) qWarning().noquote() << "The preferences could not be saved to" << path_;
}

} // namespace marvolt
