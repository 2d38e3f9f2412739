/*
 * Checks that player settings survive a restart in enciphered form and that a damaged record reads
 * as a fallback value. The tests write through the settings object, restart the phone and read
 * back, or look at the raw text in the preferences. Some of them alter the records or the device
 * id between writing and reading. A last test works on the preferences file itself, with its
 * permissions and its handling of broken content.
 */
#include "Testing.h"
#include "support/Phone.h"

namespace marvolt::testing {
namespace {

struct StoredSettings : ::testing::Test {
    World world;
    Phone phone{world};
    // Goes through the phone on each call, so the tests keep no reference across a restart.
    GameDefaults& defaults() { return phone.app().defaults; }
};

TEST_F(StoredSettings, ComeBackAfterARestartAndAreNeverStoredInTheClear) {
    EXPECT_EQ(defaults().WALLET.get(), 0);
    // Among these letters is one that the key stream turns into a zero.
    QString text = "नमस्ते 🎲 ";
    // Each character value is repeated once for every character of the device id, so it meets each
    // position of a key of that length.
    for (char16_t unit = 1; unit < 128; ++unit)
        text += QString(phone.device.given.uniqueId.size(), QChar(unit));
    defaults().FULLNAME.set(text);
    defaults().WALLET.set(1234.5);
    defaults().LASTCOLOR.set(2);
    defaults().customerSupportToken.set("support-secret");

    phone.restart();
    EXPECT_EQ(defaults().FULLNAME.get(), text);
    EXPECT_EQ(defaults().WALLET.get(), 1234.5);
    EXPECT_EQ(defaults().LASTCOLOR.get(), 2);
    const QByteArray record = QByteArray::fromBase64(phone.preferences.getString("WEB_TOKEN").toUtf8());
    EXPECT_THAT(record.left(10).toStdString(), ::testing::MatchesRegex("[A-Z]{10}"));
    // Ten letters stand in front, and the 14 characters of the text take one byte each, which
    // makes 24.
    EXPECT_EQ(record.size(), 24);
    EXPECT_FALSE(record.contains("secret"));
}

TEST_F(StoredSettings, ReadAsFailedWhenChangedCopiedOrMovedToAnotherDevice) {
    const std::vector<std::function<void(const QString&)>> damages{
        [&](const QString& key) { phone.preferences.setString(key, "not base64!"); },
        [&](const QString& key) {
            // The copied record is intact in itself, so it can only be refused if a record is tied
            // to the name it was stored under.
            phone.preferences.setString(key, phone.preferences.getString("playerid"));
        },
        [&](const QString&) { phone.device.given.uniqueId.prepend('x'); },
    };
    for (const auto& damage : damages) {
        // PLAYERID is set as the source for the copying above and is not damaged itself.
        defaults().PLAYERID.set(1);
        defaults().USERNAME.set("Asha");
        defaults().TOTALMATCH.set(3);
        defaults().VIBRATION.set(true);
        defaults().WALLET.set(5);
        for (const char* key : {"username", "total_match", "_vibration", "wallet"}) damage(key);
        phone.restart();
        EXPECT_EQ(defaults().USERNAME.get(), "");
        // A failed match count reads as -1, which sets it apart from a real count of 0; the wallet
        // falls back to 0.
        EXPECT_EQ(defaults().TOTALMATCH.get(), -1);
        EXPECT_FALSE(defaults().VIBRATION.get());
        EXPECT_EQ(defaults().WALLET.get(), 0);
    }
}

TEST_F(StoredSettings, AreStillEncipheredOnADeviceWithoutAnId) {
    // The restart follows before anything is stored, so both the writing and the reading take
    // place without an id.
    phone.device.given.uniqueId.clear();
    phone.restart();
    defaults().USERNAME.set("Asha");
    phone.restart();
    EXPECT_EQ(defaults().USERNAME.get(), "Asha");
    EXPECT_FALSE(QByteArray::fromBase64(phone.preferences.getString("username").toUtf8()).contains("Asha"));
}

TEST_F(StoredSettings, AnEmptyTextRemovesTheTokenButLeavesOtherTexts) {
    // The second round writes an empty text over "first". For the token that clears the value,
    // while the e-mail address ignores it.
    for (const char* value : {"first", ""}) {
        defaults().AUTH_KEY.set(value);
        defaults().EMAIL.set(value);
    }
    EXPECT_EQ(defaults().AUTH_KEY.get(), "");
    EXPECT_EQ(defaults().EMAIL.get(), "first");
}

TEST(Preferences, AreKeptPrivatelyAndAnUnreadableFileIsSetAside) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.json");
    // Each temporary is gone at the end of its statement, so the next one can only know the value
    // from the file.
    Preferences(path).setInt("count", 3);
    EXPECT_EQ(Preferences(path).getInt("count"), 3);
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    // The text breaks off in the middle of a key. Reading must give the caller's fallback, and the
    // broken content must be kept under another name.
    replaceFile(path, "{\"cou");
    EXPECT_EQ(Preferences(path).getInt("count", -1), -1);
    EXPECT_EQ(readFile(path + ".unreadable"), "{\"cou");
}

} // namespace
} // namespace marvolt::testing
