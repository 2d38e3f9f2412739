/*
 * Checks the timing rules of routines, events, tweens and scenes on a timeline that moves only
 * when a test advances it. Routines started on the fixture's owner append to steps as they run, so
 * the order and the absence of entries show what ran, and when.
 */
#include "Testing.h"
#include "engine/Scenes.h"
#include "engine/Tween.h"

namespace marvolt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Engine : ::testing::Test {
    VirtualTimeline timeline;
    Clock clock{timeline};
    std::unique_ptr<Owner> owner = std::make_unique<Owner>(clock);
    QStringList steps;

    Task<int> slowly(int value) {
        // The throw comes after the wait, so the error has to travel through the co_await in note
        // and not out of the call that started it.
        co_await seconds(1);
        if (value < 0) throw std::runtime_error("negative");
        co_return value;
    }

    Routine note(int value) {
        try {
            steps << QString::number(co_await slowly(value));
        } catch (const std::runtime_error& error) {
            steps << error.what();
        }
    }

    Routine midway(std::function<void()> action) {
        co_await seconds(1);
        action();
        // Recorded after the action, it shows that a routine stopped by its own action still runs
        // on to its next co_await; a later "1" would show that it outlived that.
        steps << "went on";
        co_await note(1);
    }
};

TEST_F(Engine, TasksHandBackResultsAndErrorsInTheOrderTheyAreDue) {
    owner->start(note(7));
    owner->start(note(-1));
    owner->after(0, [this] { steps << "soon"; });
    EXPECT_THAT(steps, IsEmpty()) << "even a delay of 0 ends only after the call";
    timeline.advance(1);
    // "soon" is due at 0 and the other two both at 1 second, where the order of starting decides.
    EXPECT_THAT(steps, ElementsAre("soon", "7", "negative"));
}

TEST_F(Engine, NothingReachesAStoppedRoutineOrADeadOwner) {
    Event<> event;
    owner->start(note(1)).stop();
    owner->start(note(2));
    owner->listen(event, [this] { steps << "event"; });
    owner.reset();
    event.raise();
    timeline.advance(5);
    EXPECT_THAT(steps, IsEmpty());
}

TEST_F(Engine, ARoutineMayStopItselfOrDestroyItsOwnerAndEndsAtItsNextWait) {
    RoutineHandle handle;
    owner->restart(handle, midway([&] { handle.stop(); }));
    owner->start(midway([this] { owner.reset(); }));
    timeline.advance(5);
    EXPECT_THAT(steps, ElementsAre("went on", "went on"));
}

TEST_F(Engine, AHandlerMayDropTheNextHandlerOrTheEventItself) {
    auto event = std::make_unique<Event<int>>();
    Subscription second;
    const Subscription first = event->subscribe([&](int) {
        second.cancel();
        // The event is destroyed while its own raise is still running, so raise must not touch it,
        // or the cancelled second handler, afterwards.
        event.reset();
    });
    second = event->subscribe([this](int) { steps << "second"; });
    event->raise(1);
    EXPECT_THAT(steps, IsEmpty());
}

TEST_F(Engine, TheTimeScaleStretchesGameTimeOnly) {
    owner->start(note(1));
    timeline.advance(0.5);
    clock.setTimeScale(0);
    timeline.advance(100);
    clock.setTimeScale(0.5);
    timeline.advance(0.99);
    EXPECT_THAT(steps, IsEmpty());
    timeline.advance(0.01);
    // Game time adds up to 0.5 + 100 * 0 + 0.99 * 0.5 + 0.01 * 0.5 = 1, and real time to 101.5.
    EXPECT_THAT(steps, ElementsAre("1"));
    EXPECT_DOUBLE_EQ(clock.now(), 1);
    EXPECT_DOUBLE_EQ(clock.realNow(), 101.5);
}

TEST_F(Engine, ATweenEndsOnTimeAndGivesWayToTheNextOnItsProperty) {
    Node node;
    tweenX(*owner, node, 100, 1);
    timeline.advance(0.5);
    // Half the time covers three quarters of the way, so the tween starts fast and slows down.
    EXPECT_NEAR(node.x(), 75, 2);
    tweenX(*owner, node, -10, 0.11);
    timeline.advance(0.11);
    EXPECT_EQ(node.x(), -10);
    // The first tween would have run on to 100 in this second had the second one not replaced it.
    timeline.advance(1);
    EXPECT_EQ(node.x(), -10);

    int wakeUps = 0;
    // The condition never holds and serves to count how often it is tested in 100 seconds; a tween
    // still ticking would drive the count up.
    timeline.advanceUntil([&] { return ++wakeUps < 0; }, 100);
    EXPECT_EQ(wakeUps, 2) << "nothing ticks once nothing moves";
}

TEST_F(Engine, ASceneEndsAfterTheStepThatLoadsTheNextAndTheLastLoadCounts) {
    Scenes scenes(clock);
    for (const int number : {0, 1, 2})
        scenes.add(number, QString("scene %1").arg(number),
                   [this] { return std::make_unique<Scene>(clock, ""); });
    scenes.load(0);
    // The load takes effect only as the timeline runs, even by 0, so current() needs this.
    timeline.advance(0);
    scenes.current()->start(midway([&] {
        scenes.load(1);
        scenes.load("scene 2");
    }));
    timeline.advance(5);
    EXPECT_THAT(steps, ElementsAre("went on"));
    EXPECT_EQ(scenes.activeNumber(), 2);
}

} // namespace
} // namespace marvolt
