/*
 * Tests the way into the app and around its lobby: signing up, staying signed in over a restart,
 * choosing a picture, verifying an e-mail address and opening the panels. Each test starts its own
 * backend and app, so no account or session passes from one test to another. Within a test the
 * steps share one window, and a panel left open would lie over the buttons that later taps need.
 */
#include "Testing.h"
#include "support/SignUp.h"

#include <QDir>
#include <QImage>

namespace marvolt::testing {
namespace {

TEST(Lobby, APlayerSignsUpStaysSignedInLogsOutAndLogsInAgain) {
    const BackendProgram backend;
    DrivenApp app(backend.apiUrl());
    ASSERT_EQ(signUp(app, backend, "Asha", "9876543210"), "ok");
    EXPECT_EQ(app.read("txtTotalBalance"), "500");
    EXPECT_THAT(app.quit(), ::testing::IsEmpty());

    // The app starts again with the session it kept, so the lobby has to appear without a login.
    // Only the log-out that follows makes the login necessary.
    app.restart();
    ASSERT_TRUE(app.shows("LobbyUI"));
    ASSERT_EQ(app.run({"tap Action_Settings_Open", "tap Action_LogOut"}), "ok");
    ASSERT_EQ(logIn(app, backend, "9876543210"), "ok");
    EXPECT_EQ(app.read("txtusername"), "Asha");
    EXPECT_THAT(app.quit(), ::testing::IsEmpty());
}

TEST(Lobby, APictureIsPickedByWalkingTheFoldersInTheAppsOwnSheet) {
    const BackendProgram backend;
    DrivenApp app(backend.apiUrl());
    const QString folder = app.folder.filePath("pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage face(64, 64, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    // The picture has to be on disk before the picker reaches its folder, or there would be no
    // entry to tap.
    ASSERT_TRUE(face.save(folder + "/face.png"));

    ASSERT_EQ(app.run({"see Login", "tap Action_SignupOpen", "tap Action_SelectProfile"}), "ok");
    ASSERT_TRUE(app.shows("picturePicker"));
    // The picker's wait is its own: the loading overlay that stands for it stays unseen under the dimmed
    // form.
    EXPECT_FALSE(app.names().contains("Hud"));
    // From the home folder up to the top, and down again to the picture.
    QStringList walk(QDir::homePath().count('/'), "tap folderUp");
    // The walk climbs one folder for each slash in the home path, so two for /home/asha, and then
    // goes down by name. A folder /tmp/x/pictures gives taps on file:tmp, file:x and
    // file:pictures. Skipping empty parts drops the one before the leading slash, which would
    // otherwise become a tap on a nameless entry.
    for (const QString& step : QDir::cleanPath(folder).split('/', Qt::SkipEmptyParts))
        walk << "tap file:" + step;
    ASSERT_EQ(app.run(walk), "ok");
    // The pause gives the sheet time to go away, since the next line looks at the names on screen
    // just once.
    ASSERT_EQ(app.run({"see face.png", "tap file:face.png", "sleep 1"}), "ok");
    EXPECT_FALSE(app.names().contains("picturePicker"));

    // Cancelling leaves the form as it was.
    ASSERT_EQ(app.run({"tap Action_SelectProfile", "tap cancelPictureButton", "sleep 0.5"}), "ok");
    EXPECT_FALSE(app.names().contains("picturePicker"));
    EXPECT_TRUE(app.names().contains("Action_SelectProfile"));
    EXPECT_THAT(app.quit(), ::testing::IsEmpty());
}

TEST(Lobby, EveryPanelCanBeOpenedAndLeftByTaps) {
    const BackendProgram backend;
    // Developer mode lifts the playing hours of private tables, so the tour that creates a room
    // works at any hour.
    DrivenApp app(backend.apiUrl(), DrivenApp::Display::Offscreen, R"({"developerMode": true})");
    // Turns button names into tap commands, so that "A B" runs as "tap A", "tap B". The names must
    // be parted by exactly one space, because split keeps empty parts and a second space would add
    // a tap without a name.
    const auto tapThrough = [&](const QString& buttons) {
        QStringList taps = buttons.split(' ');
        for (QString& tap : taps) tap.prepend("tap ");
        return app.run(taps);
    };
    ASSERT_TRUE(app.shows("TitleUI"));
    ASSERT_EQ(tapThrough("AA_Show_LoginUI Action_ForgotOpen Action_ForgotClose AA_Hide_LoginUI "
                         "Action_FbLogin choose:Accept Action_FBSignUpClose"),
              "ok");
    // Giving an e-mail address makes the sign-up go on to ask for the code sent there, a step that
    // is skipped here and taken up again from the profile.
    ASSERT_EQ(signUp(app, backend, "Asha", "9876543210", "asha@example.org"), "ok");
    ASSERT_TRUE(app.shows("inpOtpEmail"));
    ASSERT_EQ(tapThrough("Action_Skip_Email_Verification"), "ok");

    // The e-mail step once more, from the profile, through a wrong code to the right one.
    ASSERT_EQ(tapThrough(
                  "Action_Profile_Open Action_Email_Veri_Open Action_Email_Veri_Close Action_Email_Veri_Open "
                  "Action_Verify_Email"),
              "ok");
    ASSERT_TRUE(app.shows("inpOtpEmail"));
    // The wrong code must leave the form open, as the right one, read from the backend's outbox,
    // is typed into the same field.
    ASSERT_EQ(
        app.run({"type inpOtpEmail 000000", "tap Action_Verify_Email_Otp", "see Check your inbox",
                 "type inpOtpEmail " + codeSentTo(backend.outbox(), "asha@example.org"),
                 "tap Action_Verify_Email_Otp", "see Email Verified Successfully", "tap OnOkButtonClick"}),
        "ok");

    // Each tour starts from the lobby and has to end there, because the next one begins with a
    // lobby button.
    for (const char* tour :
         {"Action_Profile_Open OnAvatarSelectionButtonClick tick:2 OnUpdateButtonClick Action_Open_ChangePws "
          "Action_Close_ChangePws Action_Profile_Close",
          "Action_Settings_Open TglSound Action_Open_ContacUs Action_Close_ContactUs Action_Settings_Close",
          "Action_ReferUI_Open Action_ShareReferCode choose:Close Action_ReferUI_Close",
          "Action_Open_Random_Money:PlayWithMoney MoneyColorToggles:2 Action_Close_Random_Money",
          "Action_Open_Random_Money:QuickMatch Action_Close_Quick_Money",
          "Action_Private_Open Action_Pvt_Join_Open Action_Pvt_Join_Close Action_Pvt_Create_Open "
          "Action_Create_Room Action_Created_Room_Close Action_Pvt_Create_Close Action_Private_Close",
          "Action_AIColor_Open chooseSeats:4 Action_AIClor_Close",
          "Action_SelectMode:1 Action_SelectPlayers:2 Action_BackToMain"})
        ASSERT_EQ(tapThrough(tour), "ok");
    // In the lobby the back key asks whether to leave, and answering no keeps the app running for
    // the quit below.
    EXPECT_EQ(app.run({"key back", "tap Actoin_Exit_No"}), "ok");
    EXPECT_THAT(app.quit(), ::testing::IsEmpty());
}

} // namespace
} // namespace marvolt::testing
