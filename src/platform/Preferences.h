// The key-value preference store. Writes reach the disk on `save`, and when the app closes.
#pragma once

#include "wire/Json.h"

#include <QStringList>

#include <map>

namespace marvolt {

class Preferences {
public:
    /// With an empty path the store lives in memory only.
    explicit Preferences(QString path = {});
    Preferences(const Preferences&) = delete;
    ~Preferences() { save(); }

    bool hasKey(const QString& key) const { return values_.contains(key); }
    QStringList keys() const;
    /// The fallback also stands in for a value of the other type.
    QString getString(const QString& key, const QString& fallback = {}) const;
    int getInt(const QString& key, int fallback = 0) const;

    void setString(const QString& key, const QString& value) { set(key, value); }
    void setInt(const QString& key, int value) { set(key, value); }
    /// Deletions are saved at once: what was wiped must not come back after a crash.
    void deleteKey(const QString& key);
    void deleteAll();
    void save();

private:
    void load();
    void set(const QString& key, Json value);
    Json get(const QString& key) const;

    QString path_;
    std::map<QString, Json> values_;
    bool unsaved_ = false;
};

} // namespace marvolt
