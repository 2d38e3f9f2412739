/*
 * Opens the start-up scene on a simulated phone and checks what the player sees before the lobby.
 * Each test scripts the network's replies first, then opens the scene and moves the time on. The
 * cases cover a start without a promo, a picture, a video, promo links with unusable names and
 * replies that cannot be used. Pairs of a long and a short wait pin down the moment of a change,
 * and a restart of the phone separates one run of the app from the next.
 */
#include "Testing.h"
#include "platform/Pictures.h"
#include "shell/boot/Splash.h"
#include "support/Phone.h"

namespace marvolt::testing {
namespace {

struct Boot : ::testing::Test {
    World world;
    Phone phone{world};

    // The reply is scripted before the scene opens, so that it is in place when the scene asks for
    // it. The link sits inside the "splashScreen" object of the reply's data.
    Splash& bootWithPromo(const QString& link) {
        const Json promo = Json::object({{"status", "TRUE"}, {"link", link}});
        phone.network.script("app_version",
                             backend::success("", Json::object({{"splashScreen", promo}})).compact());
        return phone.open<Splash>(SceneNumber::boot);
    }

    static QString media(const QString& name) { return World::baseUrl + ("media/" + name); }
};

TEST_F(Boot, LogsTheAddressesAndGoesStraightToTheLobbyWhenThePromoIsOff) {
    phone.reachability.given = {QHostAddress("127.0.0.1"), QHostAddress("192.0.2.7")};
    QStringList log;
    // Subscribed before the scene opens, because the address lines are expected right after the
    // opening, and logging is off once the lobby is reached.
    const Subscription logging = phone.app().log.written.subscribe([&](const QString& line) { log << line; });
    phone.open<Splash>(SceneNumber::boot);
    EXPECT_TRUE(phone.app().hud.Hud.visible());
    EXPECT_TRUE(log.contains("Address : 192.0.2.7") && log.contains("Address : 127.0.0.1"));
    EXPECT_TRUE(phone.reaches(SceneNumber::lobby, 1.2));
    EXPECT_FALSE(phone.app().log.enabled);
}

TEST_F(Boot, ShowsAPictureForFourSecondsOnceARunAndDownloadsItOnce) {
    phone.network.script("/media/a.png", encodePng(QImage(4, 4, QImage::Format_RGB32)));
    const Image& picture = bootWithPromo(media("a.png")).promo.celebrityImage;
    ASSERT_TRUE(world.advanceUntil([&] { return picture.visible(); }, 1.1));
    EXPECT_TRUE(picture.hasPicture());
    // The two waits add up: the lobby must appear between 4.9 and 5.1 seconds after the picture
    // became visible.
    EXPECT_FALSE(phone.reaches(SceneNumber::lobby, 4.9));
    EXPECT_TRUE(phone.reaches(SceneNumber::lobby, 0.2));

    bootWithPromo(media("a.png"));
    EXPECT_TRUE(phone.reaches(SceneNumber::lobby, 1.1)) << "the same run shows no second promo";
    EXPECT_EQ(phone.audio.played.count("music"), 1);

    // A restart begins a new run, so the promo is shown again, but the request count below stays
    // at 1 because the picture comes from the stored copy.
    phone.restart();
    const Image& cached = bootWithPromo(media("a.png")).promo.celebrityImage;
    EXPECT_TRUE(world.advanceUntil([&] { return cached.visible(); }, 1.1));
    EXPECT_EQ(phone.network.requestsTo("/media/a.png").size(), 1U);
}

TEST_F(Boot, WaitsForAVideoOnlyWhileItPlays) {
    phone.network.script("/media/a.mp4", "video");
    VideoPlayer& video = bootWithPromo(media("a.mp4")).promo.celebrityVideoPlayer;
    // Moving the playing time on each second is what holds the lobby back. Once the loop ends the
    // time stands still, and the lobby must follow within 18 seconds although the video never
    // reported an end.
    for (int second = 1; second <= 40; ++second) {
        ASSERT_FALSE(phone.reaches(SceneNumber::lobby, 1));
        video.setTime(second);
    }
    // The player is given the downloaded copy in the promo folder, not the web address.
    EXPECT_EQ(video.url(), "file://" + phone.folder.filePath("promo/a.mp4"));
    EXPECT_TRUE(phone.reaches(SceneNumber::lobby, 18));
}

TEST_F(Boot, TakesAnUnusablePromoNameForNoPromo) {
    // These links have an empty last part, a parent folder, backslashes and a scheme other than
    // the web's. Each must lead to the lobby without a promo folder being created.
    for (const QString& link :
         {media(""), media(".."), media("a\\..\\b.png"), QString("file:///etc/passwd")}) {
        SCOPED_TRACE(link.toStdString());
        bootWithPromo(link);
        EXPECT_TRUE(phone.reaches(SceneNumber::lobby, 1.2));
        EXPECT_FALSE(QDir(phone.folder.filePath("promo")).exists());
    }
}

TEST_F(Boot, GivesWayToTheNoConnectionDialogWithoutAUsableReplyWhichStaysUntilThePlayerRetries) {
    for (const char* body : {"", "<html>", "[1]", R"({"status":0})", R"({"status":"1"})"}) {
        SCOPED_TRACE(body);
        // Each reply gets a fresh run, so a dialog left by the one before cannot make the checks
        // pass.
        phone.restart();
        phone.network.script("app_version", body);
        phone.open<Splash>(SceneNumber::boot);
        // The overlay is still up at 30.9 seconds and must have given way to the dialog by 31.1.
        world.advance(30.9);
        EXPECT_TRUE(phone.app().hud.Hud.visible());
        world.advance(0.2);
        EXPECT_FALSE(phone.app().hud.Hud.visible());
        EXPECT_TRUE(phone.app().networkLatency.canvas.visible());

        // The network is there all along, so nothing but the player may take the dialog down.
        phone.network.unscript("app_version");
        EXPECT_FALSE(phone.reaches(SceneNumber::lobby, 40));
        EXPECT_TRUE(phone.app().networkLatency.canvas.visible());
        EXPECT_FALSE(phone.app().hud.Hud.visible());
        phone.app().networkLatency.Action_Retry();
        EXPECT_TRUE(phone.reaches(SceneNumber::lobby, 6));
    }
}

TEST_F(Boot, ANoAnswerDialogThatTheNetworkThenDropsUnderGoesWhenTheNetworkIsBack) {
    phone.network.script("app_version", "");
    phone.open<Splash>(SceneNumber::boot);
    world.advance(31.1);
    ASSERT_TRUE(phone.app().networkLatency.canvas.visible());
    phone.network.unscript("app_version");
    // Here the network is really lost and then returns, which takes the dialog down without
    // Action_Retry(), unlike in the test above.
    phone.reachability.isReachable = false;
    world.advance(4);
    phone.reachability.isReachable = true;
    EXPECT_TRUE(phone.reaches(SceneNumber::lobby, 10));
    EXPECT_FALSE(phone.app().networkLatency.canvas.visible());
}

} // namespace
} // namespace marvolt::testing
