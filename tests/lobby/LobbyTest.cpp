#include "lobby/LobbyFixture.h"
#include "lobby/outside/FacebookDemo.h"
#include "platform/Pictures.h"

namespace marvolt::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lobby = LobbyFixture;

TEST_F(Lobby, EndsASessionThatTheServerRefuses) {
    openSignedIn();
    // The session is closed on the server behind the app's back, so the app learns of it only when
    // the next join checks the session. Unlike a check that merely fails, a refused session leads
    // back to boot and leaves no preference behind.
    world.core().accounts.closeSessionsOf(player.account.id);
    lobby().publicTables.Action_Join_Random_Money();
    ASSERT_TRUE(phone.reaches(SceneNumber::boot, 1));
    EXPECT_THAT(phone.preferences.keys(), IsEmpty());
}

TEST_F(Lobby, RestartsWhenTheSocketIsLost) {
    bool told = false;
    const Subscription news = openSignedIn().socketLost.subscribe([&] { told = true; });
    // A count of one proves that the socket was up, so that the drop below has a link to break.
    EXPECT_EQ(lobby().socket.txtOnlinePlayerCount.text(), "1");
    phone.network.dropLinks();
    EXPECT_TRUE(phone.reaches(SceneNumber::boot, 1) && told);
}

// An absence of exactly 60 seconds is forgiven and 60.5 is not. Absences are not added up: 5 and
// 60 make 65, yet the second return stays in the lobby. The 100 seconds spent in the lobby
// beforehand do not count either. The longest absence comes last because it ends the lobby.
TEST_F(Lobby, JudgesEachReturnOnce) {
    openSignedIn();
    world.advance(100);
    for (const Seconds away : {5.0, 60.0, 60.5}) {
        phone.platform().lifecycle.setAway(true);
        world.advance(away);
        phone.platform().lifecycle.setAway(false);
        EXPECT_EQ(phone.reaches(SceneNumber::boot, 1), away > 60) << away;
    }
}

TEST_F(Lobby, AppliesAConfigurationWholeOrNotAtAll) {
    TitleScreen& title = openSignedIn();
    const CheckInternet& gate = app().checkInternet;
    // Flags may come as text, and "FALSE" in capitals switches the button off. A small "y" does
    // not start the maintenance screen, whereas the capital "Y" further down does.
    configure(R"({"isUPIButton": "FALSE", "undermaintenance": "y", "isPlaystoreBuild": true})");
    EXPECT_FALSE(title.balances.UPIButton.visible() || gate.UnderMaintanceUI.visible() ||
                 gate.VersionUI.visible());
    EXPECT_TRUE(title.balances.storeBuild.addMoneyButton.visible()) << "this is not the store's app";

    // Each of these asks for the version screen with 29 but carries one member of the wrong kind.
    // The whole record is dropped, so the screen stays away and the button stays as the last good
    // configuration left it.
    for (const char* unusable :
         {R"({"value": 29, "snl": {"status": "true"}})", R"({"value": 29, "inappupdate": null})"})
        configure(unusable);
    EXPECT_FALSE(title.balances.UPIButton.visible() || gate.VersionUI.visible());

    // The number 29 is accepted as text too, and a null isUPIButton does not spoil the record as a
    // null inappupdate did. Both screens may be up at once.
    configure(R"({"value": "29", "isUPIButton": null, "undermaintenance": "Y", "note": "Back at 5"})");
    EXPECT_FALSE(title.balances.UPIButton.visible());
    EXPECT_TRUE(gate.VersionUI.visible() && gate.UnderMaintanceUI.visible());
    EXPECT_EQ(gate.txtUnderMaintMesssage.text(), "Back at 5");
}

TEST_F(Lobby, UpdatesInTheWayThatTheBuildCallsFor) {
    openSignedIn();
    configure(R"({"inappupdate": true, "apk_link": "https://a.example/m.apk"})");
    app().checkInternet.Action_New_Version();
    // Outside the store's app the new version comes from apk_link, and choosing the download is
    // reported as an event.
    phone.platform().sheet.choose("Download");
    EXPECT_EQ(lastEvent(standIns().attribution.journal), R"(af_purchase {"af_update":"In-app Update"})");

    // The identifier is changed before the restart, so that the app starts as the store's build
    // and opens its store page instead of the link.
    phone.settings.appIdentifier = "com.kardel.marvoltgame";
    phone.restart();
    const PlaystoreBuild& store = openLobby().balances.storeBuild;
    app().checkInternet.Action_New_Version();
    EXPECT_THAT(phone.device.opened,
                ElementsAre("https://a.example/m.apk",
                            "https://store.marvolt.example/store/apps/details?id=com.kardel.marvoltgame"));

    // In the store's app the money buttons depend on version_code as well as on the flag: 28 hides
    // them and 29 shows them, whether it is a number or text.
    configure(R"({"isPlaystoreBuild": true, "version_code": 28})");
    EXPECT_FALSE(store.addMoneyButton.visible() || store.withdrawalButton.visible());
    configure(R"({"isPlaystoreBuild": true, "version_code": "29"})");
    EXPECT_TRUE(store.addMoneyButton.visible() && store.withdrawalButton.visible());
}

TEST_F(Lobby, OpensOnlyWebLinksAndEscapesWhatItPutsIntoThem) {
    Outreach& outreach = openSignedIn().outreach;
    app().defaults.customerSupportToken.set("a&b#c");
    // Neither link has a web scheme, so all three actions below must open nothing.
    configure(R"({"apk_link": "file:///bin/sh", "support": {"status": true, "link": "ssh://host/"}})");
    app().checkInternet.Action_New_Version();
    app().checkInternet.Action_Open_Web();
    outreach.OnCustomerSupportButtonClick();
    EXPECT_THAT(phone.device.opened, IsEmpty());

    // The token a&b#c becomes a%26b%23c, so that it stays one value in the query. In the phone
    // number the blank is dropped and the rest is escaped. The whatsapp scheme is allowed because
    // the app writes it itself and takes only the number from the configuration.
    configure(
        R"({"whatsapp_no": "+91 12&x=1", "support": {"status": true, "link": "https://a.example/?t="}})");
    outreach.OnCustomerSupportButtonClick();
    outreach.Action_Make_Call();
    EXPECT_THAT(phone.device.opened, ElementsAre("https://a.example/?t=a%26b%23c",
                                                 "whatsapp://send?phone=%2B9112%26x%3D1&text=[hello]"));
}

TEST_F(Lobby, SendsEveryChangeOfTheNameAndUndoesARefusedOne) {
    PlayerProfile& profile = openSignedIn().profile;
    // Compares the server's name with the input field after every attempt, so a refused name must
    // have been taken back in the field as well as in the label, whose text is returned.
    const auto rename = [&](const QString& name) {
        profile.inpusername.setText(name);
        profile.OnNameEdit();
        settle();
        EXPECT_EQ(world.core().accounts.byId(player.account.id)->username, profile.inpusername.text());
        return profile.txtusername.text();
    };
    EXPECT_EQ(rename("Bina"), "Bina");
    EXPECT_EQ(rename(""), "Bina");
    // A name of 41 characters is refused and the last accepted one returns. Going back to the
    // first name afterwards is sent like any other change.
    EXPECT_EQ(rename(QString(41, 'x')), "Bina");
    EXPECT_EQ(rename("Asha"), "Asha");
}

TEST_F(Lobby, TakesOnlyPicturesBelowOneMegabyte) {
    PlayerProfile& profile = openLobby().profile;
    // Four times as wide as high, so the result shows the scaling: the longer side is cut to 1024
    // and the shorter follows to 256.
    QImage picture(2000, 500, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const auto pick = [&](const QByteArray& content) {
        // The warning keeps its text, so it is cleared to tell this attempt's message from the
        // last one.
        app().warning.warningText.clear();
        replaceFile(phone.folder.filePath("picked"), content);
        profile.Action_SelectProfile();
        // Longer than the overlay's watchdog allows a request, so the overlay must not give up on
        // a player who is still choosing.
        world.advance(40);
        EXPECT_TRUE(overlayIsUp()) << "the player may take their time";
        standIns().imagePicker.choose(QUrl::fromLocalFile(phone.folder.filePath("picked")));
        EXPECT_FALSE(overlayIsUp());
        return app().warning.warningText.text();
    };
    EXPECT_EQ(pick("words"), "Failed to pick an image ");
    // Padding behind the encoded picture sets the exact size of the file without hindering the
    // decoder. 1,048,576 bytes are refused and one byte less is accepted.
    EXPECT_EQ(pick(encodePng(picture).leftJustified(1'048'576)), "Image size should be less then 1 MB.");
    EXPECT_FALSE(profile.ProfilePics.hasPicture());
    EXPECT_EQ(pick(encodePng(picture).leftJustified(1'048'575)), "");
    EXPECT_EQ(profile.pictureToUpload().size(), QSize(1024, 256));
    EXPECT_EQ(app().clock.timeScale(), 1);

    // Closing the chooser keeps the picture and is no error.
    profile.Action_SelectProfile();
    standIns().imagePicker.cancel();
    EXPECT_FALSE(overlayIsUp());
    EXPECT_EQ(app().warning.warningText.text(), "");
    EXPECT_EQ(profile.pictureToUpload().size(), QSize(1024, 256));
    EXPECT_EQ(app().clock.timeScale(), 1);
}

TEST_F(Lobby, KeepsAChosenAvatarForItsOwnAccountOnly) {
    AvtarSelectionScreen& chooser = openSignedIn().avatars;
    chooser.Show();
    settle();
    chooser.tick(5);
    chooser.OnUpdateButtonClick();
    settle();
    EXPECT_EQ(app().defaults.PROFILEPIC.get(), chooser.avatarsLink.at(5));
    EXPECT_EQ(lobby().profile.ProfilePics.picture(), chooser.selectedAvatarData->texture2D);

    // Opening the chooser again must mark the avatar that was stored, not merely the one last
    // tapped.
    chooser.Show();
    settle();
    EXPECT_TRUE(chooser.avatarDatas.at(5)->selectAvatarTicImage.visible());

    lobby().session.Action_LogOut();
    // This adds a second account, and player now means that one. Its picture must be empty, or the
    // first account's choice would have been carried over.
    openSignedIn();
    EXPECT_EQ(world.core().accounts.byId(player.account.id)->picturePath, "");
}

TEST_F(Lobby, SharesTheReferralCodeAndPaysForItOnceTheFriendIsConfirmed) {
    openSignedIn().outreach.Action_ShareReferCode();
    phone.platform().sheet.choose("Copy");
    const QString code = player.account.referralCode;
    EXPECT_TRUE(phone.device.clipboard.contains("invite code " + code + " to get"));
    EXPECT_EQ(standIns().shareSheet.journal.records("share").at(0)["picture"], "Image.png");

    lobby().session.Action_LogOut();
    openLobby();
    // The code is typed in small letters to show that case does not matter. The new sign-up leaves
    // player alone, so it still means the one who invited.
    submitSignUp({}, code.toLower());
    // Signing up alone pays nothing; the REF entry appears only after the friend has entered the
    // code.
    EXPECT_EQ(world.core().ledger.balanceOf(player.account.id).main, 500);
    enterSignUpCode();
    EXPECT_EQ(world.core().ledger.entriesOf(player.account.id).front().type, "REF");
    EXPECT_EQ(world.core().accounts.referralsOf(player.account.id).at(0).name, "Asha Rao");
}

TEST_F(Lobby, ShowsTheRoomOfAnInvitationThatWasAnswered) {
    openLobby();
    const auto open = [&](const char* method, const char* button) {
        // The room is named after method and button, so each toast tells which invitation caused
        // it. Only "join" answered with allow or deny may show one.
        const Json data = Json::object({{"method", method}, {"room", QString(method) + button}});
        phone.platform().push.opened.raise({.body = "Come and play", .additionalData = data}, button);
    };
    for (const char* button : {"allow", "deny", "", "other"}) open("join", button);
    open("joinrequest", "allow");
    EXPECT_THAT(phone.toasts, ElementsAre("joinallow", "joindeny"));
}

TEST_F(Lobby, TheFacebookDemoLogsInBeforeItReadsFriends) {
    FBTest demo(app());
    demo.ShowLeaderBoard();
    // The leaderboard needs a login, so the first call brings up the sheet. The login is complete
    // once the choice is made, and the score can be posted without waiting.
    phone.platform().sheet.choose("Accept");
    demo.SetScore();
    EXPECT_EQ(demo.userName.text(), "Sam Sample");
    EXPECT_TRUE(demo.loggedIn.visible() && demo.userPicture.hasPicture());
    EXPECT_EQ(standIns().social.journal.records("post").at(0)["path"], "me/scores");
}

} // namespace
} // namespace marvolt::testing
