// Preferences kept as records that are enciphered for this device and tagged against changes.
//
// This keeps values from a casual look and from being copied elsewhere. It is not strong cryptography; what
// guards the file is that only its user may read it.
#pragma once

#include "platform/Device.h"
#include "platform/Preferences.h"

namespace marvolt::Zelkar {

class SecurePrefs {
public:
    static constexpr int lengthOfFinalMD5 = 10;

    SecurePrefs(Preferences& store, const Device& device, QString integrityText);

    /// An empty text stores nothing, and leaves the record that was there.
    void SetString(const QString& key, const QString& data);
    void SetInt(const QString& key, int data);
    void SetFloat(const QString& key, double data);

    // A missing key gives "" or 0, and true. A record that fails its check gives "" or -1, and false.
    bool GetString(const QString& key, QString& data);
    bool GetInt(const QString& key, int& data);
    bool GetFloat(const QString& key, double& data);

    void Save() { store_.save(); }
    void SetKey(const QString& key);
    void Init();

    QString Encrypt(const QString& data, const QString& additionalKey);
    bool Decrypt(const QString& record, QString& data, const QString& additionalKey);
    QString CustomMD5(const QString& data);
    static QString DiffuseStrings(const QString& d1, const QString& d2);
    static QString EncodeTo64(const QString& text);
    /// Empty for a text that is not Base64.
    static QString DecodeFrom64(const QString& encoded);

private:
    QString applyKeyStream(QString text, const QString& additionalKey) const;
    template <class Number>
    bool getNumber(const QString& key, Number& data);

    Preferences& store_;
    const Device& device_;
    const QString MD5_KEY;
    QString Key;
    bool initiated = false;
};

} // namespace marvolt::Zelkar
