#include "Testing.h"
#include "engine/Files.h"
#include "platform/Pictures.h"
#include "support/Programs.h"

namespace marvolt::testing {
namespace {

using ::testing::IsEmpty;

void offerPromo(const BackendProgram& backend, const QString& name, const QByteArray& content) {
    replaceFile(backend.folder.filePath("media/" + name), content);
    const Json promo = Json::object({{"status", true}, {"link", "/media/" + name}});
    replaceFile(backend.folder.filePath("app_version.json"),
                Json::object({{"splashScreen", promo}}).compact());
}

TEST(Boot, ShowsThePromoPictureAndGoesOnToTheLobby) {
    const BackendProgram backend;
    QImage picture(90, 160, QImage::Format_RGB32);
    picture.fill(Qt::green);
    offerPromo(backend, "promo.png", encodePng(picture));

    DrivenApp app(backend.apiUrl());
    ASSERT_TRUE(app.shows("celebrityImage"));
    const QString shot = app.folder.filePath("shot.png");
    ASSERT_EQ(app.ask("shot " + shot), "ok");
    EXPECT_EQ(QImage(shot).pixelColor(270, 480), QColor(Qt::green));
    EXPECT_TRUE(app.shows("home"));
    EXPECT_THAT(app.quit(), IsEmpty());
}

TEST(Boot, PlaysThePromoVideoAndGoesOnToTheLobby) {
    const BackendProgram backend;
    offerPromo(backend, "promo.mp4", readFile(MARVOLT_SOURCE_DIR "/tests/window/data/blue.mp4").value());

    DrivenApp app(backend.apiUrl(), DrivenApp::Display::Xvfb);
    ASSERT_TRUE(app.shows("celebrityVideoPlayer"));
    const QString shot = app.folder.filePath("shot.png");
    bool sawVideo = false;
    while (!sawVideo && app.names().contains("celebrityVideoPlayer")) {
        ASSERT_EQ(app.run({"sleep 0.1", "shot " + shot}), "ok");
        sawVideo = QImage(shot).pixelColor(20, 900).blue() > 220;
    }
    EXPECT_TRUE(sawVideo);
    EXPECT_TRUE(app.shows("home"));
    EXPECT_THAT(app.quit(), IsEmpty());
}

TEST(Boot, RestartsFromTheMaintenancePanelWhichStaysUp) {
    const BackendProgram backend;
    replaceFile(backend.folder.filePath("app_version.json"),
                R"({"undermaintenance": "Y", "note": "Back at five"})");

    DrivenApp app(backend.apiUrl());
    ASSERT_EQ(app.run({"see Back at five", "tap CheckInternetOK"}), "ok");
    EXPECT_TRUE(app.shows("Loader", 5)) << "the boot scene";
    EXPECT_TRUE(app.shows("home"));
    EXPECT_EQ(app.run({"see Back at five"}), "ok");
    EXPECT_THAT(app.quit(), IsEmpty());
}

} // namespace
} // namespace marvolt::testing
