// One named value of the preference store. Every read goes to the store.
#pragma once

#include "shell/settings/SecurePrefs.h"

namespace marvolt {

/// Enciphered, and saved at every write. `T` is QString, int, bool or double.
template <class T>
class Stored {
public:
    Stored(Zelkar::SecurePrefs& store, const char* key) : store_(store), key_(key) {}

    /// What is missing reads "", 0 or false. So does what fails its check, except that an int reads -1.
    T get() const {
        if constexpr (std::same_as<T, QString>) {
            QString text;
            store_.GetString(key_, text);
            return text;
        } else if constexpr (std::same_as<T, double>) {
            double number = 0;
            return store_.GetFloat(key_, number) ? number : 0;
        } else {
            int number = 0;
            const bool sound = store_.GetInt(key_, number);
            return std::same_as<T, bool> ? sound && number != 0 : number;
        }
    }

    /// An empty text is not stored: the one before it stays.
    void set(const T& value) {
        if constexpr (std::same_as<T, QString>)
            store_.SetString(key_, value);
        else if constexpr (std::same_as<T, double>)
            store_.SetFloat(key_, value);
        else
            store_.SetInt(key_, value);
        store_.Save();
    }

protected:
    Zelkar::SecurePrefs& store_;
    const QString key_;
};

/// An enciphered text that an empty write removes.
class StoredSecret : private Stored<QString> {
public:
    StoredSecret(Zelkar::SecurePrefs& store, Preferences& plain, const char* key)
        : Stored(store, key), plain_(plain) {}

    using Stored::get;
    void set(const QString& value) { value.isEmpty() ? plain_.deleteKey(key_) : Stored::set(value); }

private:
    Preferences& plain_;
};

/// A text in the clear, which a write does not save.
class StoredPlain {
public:
    StoredPlain(Preferences& store, const char* key) : store_(store), key_(key) {}

    QString get() const { return store_.getString(key_); }
    void set(const QString& value) { store_.setString(key_, value); }

private:
    Preferences& store_;
    const QString key_;
};

} // namespace marvolt
