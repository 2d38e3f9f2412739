/*
 * Checks helpers for amounts, quoted texts, times, random draws and pictures, then layout code for
 * screen fitting, swipes, card paging and small motions. The first group passes values in and
 * compares what comes back. The layout group hands over objects that the code changes in place,
 * and steps a clock by hand where the change takes time. Some of the layout objects are never used
 * again after they are built, as their constructors do the work.
 */
#include "Testing.h"
#include "shell/layout/Gestures.h"
#include "shell/layout/Motion.h"
#include "shell/layout/ScreenFit.h"
#include "shell/layout/SwipeMenu.h"
#include "shell/util/ExtensionMethods_Ludo.h"
#include "shell/util/GetRandomsExtension.h"
#include "shell/util/ScreenGeometry.h"
#include "support/Phone.h"

namespace marvolt::testing {
namespace {

using namespace ExtensionMethods_Ludo;

TEST(Helpers, FormatAmounts) {
    struct Case {
        double amount;
        QString shortForm;
        QString indian;
    };
    // Short forms are cut off, not rounded: 1250 gives 1.2K, and 12,345,678 / 10,000,000 gives
    // 1.23Cr. Negative amounts are not shortened, and their short form is grouped by threes while
    // the Indian form groups by twos above the last three digits. Four digits get no comma, and
    // -0.5 loses its sign along with its fraction.
    for (const Case& each : std::vector<Case>{{999.9, "999", "999"},
                                              {1000, "1K", "1000"},
                                              {1250, "1.2K", "1250"},
                                              {12'345, "12.3K", "12,345"},
                                              {250'000, "2.5L", "2,50,000"},
                                              {12'345'678, "1.23Cr", "1,23,45,678"},
                                              {-123'456, "-123,456", "-1,23,456"},
                                              {-0.5, "0", "0"}}) {
        EXPECT_EQ(ConvertToCurrency(each.amount), each.shortForm);
        EXPECT_EQ(ConvertToIndian(each.amount), each.indian);
    }
}

TEST(Helpers, ReadQuotedTextsAndTimes) {
    EXPECT_EQ(JsonToString(R"("abc")"), "abc");
    // An escaped quote does not end the text, and only the first quoted text is taken. In the next
    // case the closing quote is absent, so the rest of the input is the result.
    EXPECT_EQ(JsonToString(R"(x "say \"hi\"" "more")"), R"(say "hi")");
    EXPECT_EQ(JsonToString(R"(x"rest)"), "rest");
    // The second argument is a pattern: "-+" matches a run of hyphens, so the double one counts as
    // a single delimiter.
    EXPECT_EQ(JsonToString("a--b-c", "-+"), "b");
    EXPECT_EQ(FromUnixTime(QString("0")), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_FALSE(FromUnixTime(QString("1.5")));
}

TEST(Helpers, RoundCropKeepsTheLargestCentredCircle) {
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QImage cropped = RoundCrop(picture);
    // The circle is 50 wide and centred at x = 50, so it spans 25 to 75. Pixel 26 is kept and
    // pixel 25, on the rim, is fully transparent. The result keeps the picture's own coordinates.
    EXPECT_EQ(cropped.pixelColor(26, 25), QColor(Qt::red));
    EXPECT_EQ(cropped.pixel(25, 25), 0U);
}

TEST(Helpers, ADrawThatCannotSucceedIsAnError) {
    using namespace GetRandomsExtension;
    Random random(1);
    // The upper bound is left out and 1 is excluded, which leaves exactly 0, 2 and 3, so the
    // outcome does not depend on the seed. The repeated 1 and the 9 outside the range change
    // nothing.
    EXPECT_THAT(GetRandomExpactedList(random, 0, 4, 3, {1, 1, 9}), ::testing::UnorderedElementsAre(0, 2, 3));
    // The range holds only 3, and 3 is excluded; the next call wants three different numbers out
    // of two. Both must throw instead of searching forever.
    EXPECT_THROW(GetRandomExpact(random, 3, 4, 3), std::invalid_argument);
    EXPECT_THROW(GetRandomList(random, 0, 2, 3), std::invalid_argument);
}

TEST(Layout, FitsObjectsToTheScreen) {
    VirtualTimeline timeline;
    Clock clock(timeline);
    const ScreenMetrics tall{1080, 2340, 2200};
    Camera camera;
    Transform quad{.localPosition = {4, 1, 0}};
    const Size size(10, camera, tall);
    const Resize resize(quad, camera, tall);
    const QRectF covered = Zelkar::UIX::FindRectFromQuad(quad, camera, tall);
    // Ten units across 1080 pixels make 108 pixels a unit. The quad fills the screen and is
    // shifted by (4, 1), so its rectangle starts at 432 and 108.
    EXPECT_EQ(covered.toRect(), QRect(432, 108, 1080, 2340));

    const RepositionX reposition(clock, quad, {800, 1200}, true);
    timeline.advance(0.05);
    EXPECT_NEAR(quad.localPosition.x(), 2, 1e-4);

    float match = 1;
    RectOffsets offsets;
    // Both screens work on the same two variables, so the checks see what is left after the second
    // one.
    for (const ScreenMetrics& screen : {tall, ScreenMetrics{1080, 1920}}) {
        const CanvasResize canvas(match, screen);
        const PaddingScreen padding(offsets, screen);
    }
    EXPECT_FLOAT_EQ(match, 0.85F);
    EXPECT_EQ(offsets.upperRight, QPointF(30, 0));
}

TEST(Layout, ASwipeThatDriftsKeepsItsEarlierDirection) {
    using enum Touch::Phase;
    SwipeInput input(20, 10);
    // From its start the finger goes 40 up and 5 to the left, which counts as an upward swipe. The
    // next point lies 60 to the right of the start, which ends the swipe but keeps its direction
    // until the finger lifts.
    input.read({{Began, {100, 100}}, {Moved, {95, 140}}});
    EXPECT_TRUE(input.swiping);
    input.read({{Moved, {160, 120}}});
    EXPECT_FALSE(input.swiping);
    EXPECT_EQ(input.direction, SwipeInput::SwipeDirection::Up);
    input.read({{Ended, {}}});
    EXPECT_EQ(input.direction, SwipeInput::SwipeDirection::None);
}

TEST(Layout, CardsPageWithinTheirEndsAndObjectsPopInAndTurn) {
    World world;
    Phone phone(world);
    Clock& clock = phone.app().clock;
    SwipeMenu menu(clock, phone.app().sound, 3,
                   {.PosLeft = {-9, 0}, .PosRight = {9, 0}, .SpriteActiveDots = art("on")});
    const OnOffAnimation pop(clock, menu.Dots[0], 2);
    Transform object;
    const Rotate rotate(clock, object);

    EXPECT_FALSE(menu.PrvButton.interactable());
    // Five taps on three cards, with no time between them, must stop at the last card; the first
    // two then rest at PosLeft.
    for (int taps = 0; taps < 5; ++taps) menu.Action_Next();
    world.advance(0.5);
    EXPECT_FALSE(menu.NextButton.interactable());
    EXPECT_THAT((std::vector{menu.Cards[0].x(), menu.Cards[1].x(), menu.Cards[2].x()}),
                ::testing::ElementsAre(-9, -9, 0));
    EXPECT_EQ(menu.Dots[2].sprite(), art("on"));
    EXPECT_NEAR(object.eulerAngles.y(), 50, 2);

    EXPECT_EQ(menu.Dots[0].scale(), 2);
    // Hiding and showing the dot again starts its pop-in afresh, from a scale of 0.
    menu.Dots[0].hide();
    menu.Dots[0].show();
    EXPECT_EQ(menu.Dots[0].scale(), 0);
}

} // namespace
} // namespace marvolt::testing
