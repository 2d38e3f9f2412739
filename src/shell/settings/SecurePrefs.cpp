/*
 * Stores each value as Base64 text holding a ten-letter tag followed by the enciphered value. The
 * cipher is an XOR with a stream made from the device's key and the preference's name; the tag is
 * computed from the plain value, the name and the integrity text. Reading undoes the cipher and
 * then compares the tag. Numbers are turned into text first and so share the same path. The key is
 * set up on first use.
 */
#include "shell/settings/SecurePrefs.h"

namespace marvolt::Zelkar {
namespace {

// Near 1, so that an early character still weighs on the tag after a long text.
constexpr float mixingFactor = 1.0371F;
constexpr int mixingOffset = 7;

} // namespace

SecurePrefs::SecurePrefs(Preferences& store, const Device& device, QString integrityText)
    : store_(store), device_(device), MD5_KEY(std::move(integrityText)) {}

void SecurePrefs::SetString(const QString& key, const QString& data) {
    if (!data.isEmpty()) store_.setString(key, Encrypt(data, key));
}

void SecurePrefs::SetInt(const QString& key, int data) {
    SetString(key, QString::number(data));
}

void SecurePrefs::SetFloat(const QString& key, double data) {
    // Seven significant digits are kept: 1234.5678 is stored as "1234.568".
    SetString(key, QString::number(data, 'g', 7));
}

bool SecurePrefs::GetString(const QString& key, QString& data) {
    const bool sound = !store_.hasKey(key) || Decrypt(store_.getString(key), data, key);
    // `Decrypt` leaves a marker text in `data` when the check fails; clearing it keeps the marker
    // from callers.
    if (!sound || !store_.hasKey(key)) data.clear();
    return sound;
}

template <class Number>
bool SecurePrefs::getNumber(const QString& key, Number& data) {
    // A missing key skips `GetString`, so this "0" is what gets parsed and the result is a valid
    // 0.
    QString text = "0";
    bool sound = !store_.hasKey(key) || GetString(key, text);
    if constexpr (std::is_integral_v<Number>)
        data = sound ? text.toInt(&sound) : 0;
    else
        data = sound ? text.toDouble(&sound) : 0;
    // Also reached when the record is sound but its text is no number of this type, such as "2.5"
    // read as an int.
    if (!sound) data = -1;
    return sound;
}

bool SecurePrefs::GetInt(const QString& key, int& data) {
    return getNumber(key, data);
}

bool SecurePrefs::GetFloat(const QString& key, double& data) {
    return getNumber(key, data);
}

// The first `Init` sets the key itself, so a key given here lasts only if `Init` has already run.
// Records written under another key then fail their check.
void SecurePrefs::SetKey(const QString& key) {
    if (!key.isEmpty()) Key = key;
}

void SecurePrefs::Init() {
    if (std::exchange(initiated, true)) return;
    // A device that names no id still needs a key stream; it enciphers with the integrity text instead.
    const QString id = device_.facts().uniqueId;
    // One of the two must have text, because the key's length is a divisor in `applyKeyStream`.
    Key = id.isEmpty() ? MD5_KEY : id;
}

QString SecurePrefs::Encrypt(const QString& data, const QString& additionalKey) {
    Init();
    return EncodeTo64(CustomMD5(data + additionalKey) + applyKeyStream(data, additionalKey));
}

bool SecurePrefs::Decrypt(const QString& record, QString& data, const QString& additionalKey) {
    Init();
    const QString decoded = DecodeFrom64(record);
    data.clear();
    // Too short to hold a tag. Text that is not Base64 ends here too, since it decodes to nothing.
    if (decoded.size() < lengthOfFinalMD5) return false;

    data = applyKeyStream(decoded.sliced(lengthOfFinalMD5), additionalKey);
    if (CustomMD5(data + additionalKey) == decoded.first(lengthOfFinalMD5)) return true;
    data = "<<0>>";
    return false;
}

QString SecurePrefs::CustomMD5(const QString& data) {
    Init();
    qsizetype position = 0;
    // The position runs on through both loops and from one letter to the next, so the letters of a
    // tag draw on successive stretches of the integrity text.
    const auto nextKeyUnit = [&] { return MD5_KEY[position++ % MD5_KEY.size()].unicode(); };

    QString tag;
    for (int i = 0; i < lengthOfFinalMD5; ++i) {
        quint16 unit = 0;
        for (const QChar c : data) {
            const auto sum = static_cast<float>(i + unit + c.unicode() + nextKeyUnit());
            // The float rounding and the cut to 16 bits are part of the stored format. Computing
            // in double could change tags, and existing records would then fail their check.
            unit = static_cast<quint16>(static_cast<int>(sum * mixingFactor));
        }
        for (const QChar c : data) unit ^= c.unicode() ^ nextKeyUnit();
        // Maps the unit to a capital letter: 30 gives (30 + 7) % 26 = 11, which is 'L'.
        tag += QChar('A' + (unit + mixingOffset) % 26);
    }
    return tag;
}

QString SecurePrefs::DiffuseStrings(const QString& d1, const QString& d2) {
    // Folds `d2` into one unit and applies it to all of `d1`: "ab" folds to 97 ^ 98 = 3, which
    // turns "A" into "B". The result is as long as `d1`.
    char16_t mask = 0;
    for (const QChar c : d2) mask ^= c.unicode();
    QString stream = d1;
    for (QChar& c : stream) c.unicode() ^= mask;
    return stream;
}

QString SecurePrefs::applyKeyStream(QString text, const QString& additionalKey) const {
    const QString stream = DiffuseStrings(Key, additionalKey);
    // XOR undoes itself, so this one function both enciphers and deciphers.
    for (qsizetype i = 0; i < text.size(); ++i) text[i].unicode() ^= stream[i % stream.size()].unicode();
    return text;
}

QString SecurePrefs::EncodeTo64(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString SecurePrefs::DecodeFrom64(const QString& encoded) {
    const auto bytes =
        QByteArray::fromBase64Encoding(encoded.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    // Through a view, because cipher text may hold a zero byte.
    return bytes ? QString::fromUtf8(QByteArrayView(*bytes)) : QString();
}

} // namespace marvolt::Zelkar
