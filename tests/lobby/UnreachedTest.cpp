/*
 * Drives two screens against a scripted phone: a partner sign-in that trades a returned address
 * for a token, and a download that hands a package to the device. Each test scripts the network
 * answers first, then calls the screen's action and advances simulated time so that the answers
 * can arrive. The checks read the recorded requests, the recorded launches and the text on the
 * screen.
 */
#include "Testing.h"
#include "lobby/unreached/AutoDownLoadScript.h"
#include "lobby/unreached/GameApiManager.h"
#include "lobby/unreached/OlderRecords.h"
#include "support/Phone.h"

#include <QCryptographicHash>

namespace marvolt::testing {
namespace {

TEST(PartnerSignIn, ExchangesOnlyACodeAndKeepsTheTokenOffTheScreen) {
    World world;
    Phone phone(world);
    phone.network.script("/auth/token", R"({"access_token":"hush","expires_in":60})");
    GameApiManager partner(phone.app());
    // Just the last address carries a non-empty code, so four calls must lead to one request.
    for (const char* address :
         {"app://back", "app://back?error=denied", "app://back?code=", "app://back?code=c1&state=s"})
        partner.GetRequestTokan(address);
    world.advance(2);

    ASSERT_EQ(phone.network.requests.size(), 1U);
    EXPECT_TRUE(phone.network.requests[0].body.startsWith(
        "grant_type=authorization_code&client_id=41&code=c1&redirect_uri="));
    EXPECT_EQ(partner.text.text(), "\nData : {\"access_token\":\"***\",\"expires_in\":60}");

    phone.network.online = false;
    partner.Action_GetUserProfile();
    world.advance(1);
    EXPECT_EQ(partner.text.text(), "Error  : No connection");
}

TEST(PackageDownload, InstallsOnlyTheWholeAndExpectedPackage) {
    struct Case {
        QString digest;
        QByteArray body;
        int status;
        bool installed;
    };
    const QString right = QCryptographicHash::hash("package", QCryptographicHash::Sha256).toHex();
    for (const auto& [digest, body, status, installed] : {Case{right, "package", 200, true},
                                                          {"", "package", 200, false},
                                                          {right, "pack", 200, false},
                                                          {right, "package", 404, false}}) {
        World world;
        Phone phone(world);
        // An empty digest must block the install even though the body is whole; the setting is
        // changed before the restart and before the screen is built.
        phone.settings.packageDigest = digest;
        phone.restart();
        phone.network.script(QUrl(phone.settings.packageUrl).path(), body, status);

        AutoDownLoadScript script(phone.app());
        script.Action_Open_Web();
        // Nothing may be launched at 10.5 s; the outcome is due within the next 0.1 s.
        world.advance(10.5);
        EXPECT_TRUE(phone.device.launched.empty());
        world.advance(0.1);
        ASSERT_EQ(phone.device.launched.size(), installed ? 1U : 0U);
        // Both expected prefixes are 7 characters long.
        EXPECT_EQ(script.TextDebug.text().left(7), installed ? "Success" : "Error: ");
        if (installed)
            EXPECT_EQ(phone.device.launched[0].data,
                      QUrl("content://com.kardel.marvolt.fileprovider/data/tessavane.apk"));
    }
}

} // namespace
} // namespace marvolt::testing
