/*
 * Tests the app's shared services on a simulated phone: the loading overlay, the message box, the
 * network watch, the latency meter, scene loading, sounds and calls to the web service. The
 * fixture replaces several scenes with empty ones, so what happens comes from the services and not
 * from a game. Tests trigger a service, move the time on and look at the scene reached, the
 * visible parts or the requests recorded. A last test needs no phone and checks how plain screens
 * are shown and hidden.
 */
#include "Testing.h"
#include "shell/boot/IPManager.h"
#include "shell/boot/SceneLoader.h"
#include "shell/rest/RestClient.h"
#include "shell/rest/WebRepository.h"
#include "shell/ui/UIManager.h"
#include "support/Phone.h"

namespace marvolt::testing {
namespace {

using ::testing::ElementsAre;

/// An app whose scenes are empty, so that only the shell acts.
struct Shell : ::testing::Test {
    // The members are declared further down but are already built when this body runs, so the
    // scenes can be replaced before the lobby opens.
    Shell() {
        for (const int number : {0, 1, 3, 4})
            app.scenes.add(number, QString::number(number),
                           [this] { return std::make_unique<Scene>(app.clock, ""); });
        phone.open<Scene>(SceneNumber::lobby);
    }

    World world;
    Phone phone{world};
    App& app = phone.app();
};

TEST_F(Shell, EachShowingRestartsTheOverlaysWatchdogAndTheReconnectFormRestartsTheApp) {
    app.hud.ShowHud("Reconnecting...", true, "extra");
    world.advance(20);
    app.hud.ShowHud("Loading...");
    EXPECT_FALSE(app.hud.extraMessage.visible());
    // This is 50 seconds after the first showing but only 30 after the second. Had the first
    // watchdog kept running, it would have restarted the app by now.
    world.advance(30);
    app.hud.HudHideFailed();
    // A full minute without a restart shows that hiding the overlay also ends its watchdog.
    EXPECT_FALSE(phone.reaches(SceneNumber::boot, 60));
    EXPECT_FALSE(app.networkLatency.canvas.visible());

    app.hud.ShowHud("Reconnecting...", true, "extra");
    // The restart must fall between 30.9 and 31.1 seconds after the showing.
    EXPECT_FALSE(phone.reaches(SceneNumber::boot, 30.9));
    EXPECT_TRUE(phone.reaches(SceneNumber::boot, 0.2));
    EXPECT_TRUE(app.hud.Hud.visible());
}

TEST_F(Shell, TheMessageBoxRunsItsActionsOnlyOnOkAndStartsAfreshWithEachScene) {
    QStringList ran;
    const WarningScreen::Actions actions{[&] { ran << "a"; }, [&] { ran << "b"; }};
    app.warning.Show("Title", "Text", actions);
    // Closing the box drops its actions, so the result below holds one "a" and one "b", both from
    // the second box.
    app.warning.OnCloseButtonClick();
    app.warning.Show_Email("Text", actions);
    app.warning.OnOkButtonClick();
    EXPECT_THAT(ran, ElementsAre("a", "b"));

    app.warning.Show("Title", "Text", actions);
    // The close button is still hidden after the e-mail box, even on an ordinary showing; opening
    // a scene brings it back and also clears the waiting actions.
    EXPECT_FALSE(app.warning.closeButton.visible());
    phone.open<Scene>(SceneNumber::lobby);
    EXPECT_TRUE(app.warning.closeButton.visible());
    app.warning.OnOkButtonClick();
    EXPECT_EQ(ran.size(), 2) << "the old scene's actions are gone";
}

TEST_F(Shell, ALostNetworkMutesAndItsReturnRestartsTheAppExceptAtTheFourTokenTable) {
    app.checkInternet.wake();
    // Run with the music on and off, because the volume after the network's return must follow the
    // player's setting and not simply go back to 1.
    for (const bool soundOn : {true, false}) {
        app.sound.SetSoundStateMusic(soundOn);
        phone.open<Scene>(SceneNumber::fourTokenTable);
        phone.reachability.isReachable = false;
        world.advance(8);
        EXPECT_FALSE(app.networkLatency.canvas.visible());

        // The network is still gone when this scene opens, so the loss ignored at the previous
        // table has to be noticed here.
        phone.open<Scene>(SceneNumber::twoTokenTable);
        world.advance(4);
        EXPECT_TRUE(app.networkLatency.canvas.visible());
        EXPECT_EQ(phone.audio.masterVolume, 0);

        phone.reachability.isReachable = true;
        EXPECT_TRUE(phone.reaches(SceneNumber::boot, 4));
        EXPECT_EQ(phone.audio.masterVolume, soundOn ? 1 : 0);
    }
}

TEST_F(Shell, TheLatencyMeterAveragesFiveProbesAndNeverSpins) {
    int probes = 0;
    phone.network.server = [&](const HttpRequest&) {
        // The replies are errors throughout, yet the meter must still time them and show a figure.
        return HttpResponse{.error = QString::number(++probes)};
    };
    // The first probes are answered without delay, which is where a meter that sends the next
    // probe on each reply would spin. Ten probes in 9.5 seconds means about one a second.
    phone.network.latency = [&] { return probes <= 5 ? 0 : 0.09; };
    app.networkController.wake();
    world.advance(9.5);
    EXPECT_EQ(probes, 10);
    // The reading is twice the 90 ms delay, and the earlier undelayed probes no longer pull the
    // average down.
    EXPECT_EQ(app.networkController.networkLatansyText.text(), "180.00 ms");
}

TEST_F(Shell, TheAddressQueryGivesTheLastOfItsFamily) {
    phone.reachability.given = {QHostAddress("127.0.0.1"), QHostAddress("192.0.2.7")};
    EXPECT_EQ(IPManager::GetIP(phone.reachability, ADDRESSFAM::IPv4), "192.0.2.7");
    // An empty text means that the device has IPv6 but no such address, while nullopt means that
    // it has no IPv6 at all.
    EXPECT_EQ(IPManager::GetIP(phone.reachability, ADDRESSFAM::IPv6), "");
    phone.reachability.hasIPv6 = false;
    EXPECT_EQ(IPManager::GetIP(phone.reachability, ADDRESSFAM::IPv6), std::nullopt);
}

TEST_F(Shell, TheSceneLoaderKeepsOneSceneOnTopOfTheActiveOne) {
    Brelwick::SceneLoader loader(app);
    loader.LoadScene("3");
    world.advance(0.1);
    // A QPointer turns null when its object is deleted, which shows that loading the second scene
    // destroyed the first and did not just cover it.
    const QPointer first = app.scenes.current();
    app.hud.ShowHud("Loading...");
    loader.LoadScene("4");
    world.advance(0.1);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(app.scenes.activeNumber(), SceneNumber::lobby);
    EXPECT_FALSE(app.hud.Hud.visible());
}

TEST_F(Shell, EverySoundHasItsOwnClipAndTheHomeSoundComesLate) {
    using Sound = SoundManager;
    for (const auto play :
         {&Sound::wake, &Sound::PlayTapSound, &Sound::PlayDiceSound, &Sound::PlayPlayerMove,
          &Sound::PlayPlayerKill, &Sound::PlayHome, &Sound::PlayYourTurn, &Sound::PlayOtherTurn,
          &Sound::PlayYouMissIt, &Sound::Play6Dice1, &Sound::Play6Dice2, &Sound::PlayOhNo,
          &Sound::PlayclipYoupeee, &Sound::PlayBeQuick, &Sound::PlayTokenTurn, &Sound::TimerSoundOn})
        (app.sound.*play)();
    // PlayHome was called in the loop above, but its clip reaches the shared source a moment
    // later, so the dice clip is still there.
    EXPECT_EQ(phone.audio.sources.at("ADSSling").clip, "clipDice");
    world.advance(0.1);
    EXPECT_EQ(phone.audio.sources.at("ADSSling").clip, "clipHome");

    QSet<QByteArray> clips;
    // The files are compared by content, so two names for the same recording would count once.
    // Sixteen methods were called, and sixteen different clips must result.
    for (const QString& name : phone.audio.played)
        clips.insert(readFile(":/sounds/shell/" + name + ".wav").value());
    EXPECT_EQ(clips.size(), 16);
}

TEST_F(Shell, GameRecordCallsReadAnyJsonReplyAndFailOnAnythingElse) {
    const auto create = [&] {
        // A failed call comes back as an empty result instead of an exception, so callers can test
        // for it. The value() taken here belongs to the wait, and the one taken by callers belongs
        // to the reply.
        return phone
            .await(WebRepository::orNothing(
                WebRepository::CreateGameRecord(app, "t", "o", "g", "10", "PUB", "2")))
            .value();
    };
    phone.network.script("create-game-record",
                         R"({"status":1,"data":{"bettingAmount":10,"noOfPlayers":2,"room":"7"}})");
    // The total is the bet times the number of players, 10 * 2.
    EXPECT_EQ(create().value().GetTotalGameAmount(), 20);
    const HttpRequest sent = phone.network.requests.back();
    EXPECT_EQ(sent.body, "token=t&opponentId=o&roomGuid=g&bettingAmount=10&roomType=PUB&noOfPlayers=2");
    // The token travels in the body, and no further header may be added.
    EXPECT_THAT(sent.headers.keys(), ElementsAre("accept", "content-type"));

    // An error status of HTTP does not matter as long as the body is readable JSON.
    phone.network.script("create-game-record", R"({"status":0,"message":"No"})", 500);
    EXPECT_EQ(create().value().GetMessage(), "No");
    for (const char* body :
         {"", "Bad gateway", "[]", R"({"status":{}})", R"({"status":1,"data":{"bettingAmount":2e9}})"}) {
        phone.network.script("create-game-record", body);
        EXPECT_FALSE(create()) << body;
    }

    // Something is stored first so that the check on empty preferences has something to lose. The
    // 401 stands in the body, not in the HTTP status.
    app.defaults.AUTH_KEY.set("t");
    phone.network.script("create-game-record", R"({"status":401})");
    EXPECT_TRUE(create().value().IsUnauthorized());
    EXPECT_TRUE(phone.preferences.keys().isEmpty());
}

TEST_F(Shell, NoSecretReachesTheLog) {
    QString log;
    const Subscription listening = app.log.written.subscribe([&](const QString& line) { log += line; });
    // The secret arrives nested in JSON and also in a text that is not JSON, so hiding it cannot
    // rely on parsing the reply. It is passed as the calls' own token as well.
    for (const char* body :
         {R"({"status":1,"message":"seen","data":[{"token":"hush","web_token":"hush","otp":"hush"}]})",
          "token=hush"}) {
        phone.network.script("start-game", body);
        phone.await(WebRepository::StartGame(app, "hush", "7"));
        phone.await(RestClient::Get(app, app.apiUrl("start-game"), "hush"));
    }
    // Proves that replies are logged at all; without it an empty log would pass the next check.
    EXPECT_TRUE(log.contains("seen"));
    EXPECT_FALSE(log.contains("hush"));
}

TEST(ScreenSwitcher, AChangeHidesOnlyTheCurrentScreen) {
    using namespace Brelwick::UI;
    UIScreen home(ScreenType::Home, nullptr, "home");
    UIScreen online(ScreenType::PlayOnline, nullptr, "online");
    UIScreen rooms(ScreenType::CreateJoinRoom, nullptr, "rooms");
    const UIManager manager(ScreenType::Home, {&home, &online, &rooms});
    const auto shown = [&] { return std::vector{home.visible(), online.visible(), rooms.visible()}; };
    EXPECT_THAT(shown(), ElementsAre(true, false, false));

    // Showing a screen leaves the home screen as the current one, so the change that follows hides
    // home and not the online screen. Changing to the same screen again must leave it visible.
    home.ShowUIScreen(ScreenType::PlayOnline);
    home.ChangeUIScreen(ScreenType::CreateJoinRoom);
    home.ChangeUIScreen(ScreenType::CreateJoinRoom);
    EXPECT_THAT(shown(), ElementsAre(false, true, true));
    EXPECT_EQ(home.GetScreen(ScreenType::Splash), nullptr);
}

} // namespace
} // namespace marvolt::testing
