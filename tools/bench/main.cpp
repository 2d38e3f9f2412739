// The real app, put through one of the benchmark's scenarios from inside. It prints "NAME VALUE" lines.
#include "app/DesktopApp.h"
#include "drive/Screen.h"
#include "engine/Files.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QtTest/qtestmouse.h>

#include <cstdio>
#include <ctime>

namespace marvolt {
namespace {

// Processor time of the calling thread, so time spent asleep or waiting does not count. A reading
// of 2 s and 5,000,000 ns gives 2005.
double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The kernel gives these fields in kB, so 204800 becomes 200. An unreadable file or an absent
// field gives 0.
double megabytes(const QString& field) {
    const QString status = readFile("/proc/self/status").value_or("");
    return QRegularExpression(field + R"(:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

void report(const QString& name, double value) {
    std::printf("%s %f\n", qPrintable(name), value);
}

// Waits on its own clock, not on the app's, so setTimeScale speeds up the game without shortening
// the probe's pauses.
class Probe : public Behaviour {
public:
    Probe(Clock& clock, DesktopApp& desktop)
        : Behaviour(clock), app_(desktop.app()), window_(desktop.window()) {}

    // Takes the name by value because the coroutine can outlive the caller's temporary string.
    Routine run(QString scenario) {
        app_.handOver.NoOfPlayer = 4;
        if (scenario == "game") co_await playWholeGame();
        if (scenario == "frames") co_await timeFrames();
        if (scenario == "stalls") co_await timeSceneChanges();
        if (scenario == "rounds") co_await goBackAndForth();
        QCoreApplication::exit();
    }

private:
    /// The lobby's memory before and after the game, each once the lobby has settled, and the peak.
    Routine playWholeGame() {
        co_await reachLobby();
        co_await seconds(settling);
        report("before", megabytes("VmRSS"));
        // At this scale, the 0.03 s between taps is 0.6 s for the app.
        app_.clock.setTimeScale(20);
        co_await visit(SceneNumber::offlineTable);
        while (!tapWhatCanBeTapped()) co_await seconds(0.03);
        co_await seconds(1);
        // The kernel keeps this high-water mark for the whole life of the process, so it can be
        // read after the peak has passed.
        report("peak", megabytes("VmHWM"));
        app_.clock.setTimeScale(1);
        co_await visit(SceneNumber::lobby);
        co_await seconds(settling);
        report("after", megabytes("VmRSS"));
    }

    /// The main thread's time from frame to frame. Rendering has a thread of its own.
    Routine timeFrames() {
        co_await reachLobby();
        co_await visit(SceneNumber::offlineTable);
        co_await seconds(4);
        std::vector<double> frames;
        double mark = threadMilliseconds();
        // The lambda holds references to two locals of this coroutine, so it must be disconnected
        // before the routine ends.
        const auto counting = connect(&window_, &QQuickWindow::afterAnimating, this, [&] {
            frames.push_back(threadMilliseconds() - mark);
            mark = threadMilliseconds();
        });
        for (const Seconds end = clock().now() + 60; clock().now() < end; co_await seconds(0.3)) {
            const double before = threadMilliseconds();
            const auto point = target();
            // With the mark at 100 and a search of 3 ms, the mark moves to 103, and a frame ending
            // at 110 counts as 7 ms.
            mark += threadMilliseconds() - before; // Finding the target is the probe's work, not the app's.
            if (point) QTest::mouseClick(&window_, Qt::LeftButton, {}, *point);
        }
        disconnect(counting);
        std::ranges::sort(frames);
        // In ascending order, 6000 frames put the figure at index 5940.
        report("p99", frames.at(frames.size() * 99 / 100));
    }

    /// Names each figure after the scene that was being changed to.
    Routine timeSceneChanges() {
        // The first frames belong to the start-up.
        while (app_.scenes.activeNumber() != SceneNumber::boot || app_.hud.Hud.visible())
            co_await seconds(0.1);
        co_await seconds(0.6);
        // Started rather than awaited, because it never returns and has to run beside the scene
        // changes.
        start(watchForStalls());
        co_await reachLobby();
        report(app_.scenes.activeName(), std::exchange(longestStall_, 0) * 1000);
        for (const int scene : {2, 1, 3, 1, 4, 1, 5, 6, 0}) {
            co_await visit(scene);
            // Read before the longer wait, so the figure keeps this name even if the app moves on
            // to another scene by itself.
            const QString name = app_.scenes.activeName();
            co_await seconds(1.5);
            report(name, std::exchange(longestStall_, 0) * 1000);
        }
    }

    // Asks to be woken after 1 ms and keeps the longest real gap. If the main thread is blocked
    // for 80 ms, the gap comes out at about 80 ms.
    Routine watchForStalls() {
        while (true) {
            const Seconds before = clock().now();
            co_await seconds(0.001);
            longestStall_ = std::max(longestStall_, clock().now() - before);
        }
    }

    Routine reachLobby() {
        while (app_.scenes.activeNumber() != SceneNumber::lobby) co_await seconds(0.1);
        co_await seconds(1);
    }

    Routine goBackAndForth() {
        co_await reachLobby();
        app_.clock.setTimeScale(10);
        for (int round = 1; round <= 50; ++round) {
            co_await visit(SceneNumber::offlineTable);
            co_await visit(SceneNumber::lobby);
            // What is loaded once in the first rounds is already in this figure, so the difference
            // from "late" shows growth over the other 45.
            if (round == 5) report("early", megabytes("VmRSS"));
        }
        report("late", megabytes("VmRSS"));
    }

    // Waits a fixed time and does not check that the scene has arrived. At a time scale of 10, the
    // app gets 5 s of its own time.
    Routine visit(int scene) {
        app_.scenes.load(scene);
        co_await seconds(0.5);
    }

    // The order of the prefixes is the priority: a dice is considered only when no move button or
    // token gives a point. Names that match but yield no point are passed over.
    std::optional<QPoint> target() {
        const drive::Screen screen(window_);
        for (const char* prefix : {"Action_DButton_Move", "token:0:", "dice:0"}) {
            for (const QString& name : screen.names()) {
                if (const auto point = name.startsWith(prefix) ? screen.reach(name) : std::nullopt)
                    return point;
            }
        }
        return std::nullopt;
    }

    /// True once the results are up.
    bool tapWhatCanBeTapped() {
        // Taps at most once per call, then takes a new Screen, since the tap may have changed what
        // is shown.
        if (const auto point = target()) QTest::mouseClick(&window_, Qt::LeftButton, {}, *point);
        const drive::Screen screen(window_);
        return screen.find("WinUI") || screen.find("LossUI");
    }

    static constexpr Seconds settling = 5;

    App& app_;
    QQuickWindow& window_;
    // In seconds. watchForStalls raises it, and timeSceneChanges takes it and resets it to 0, so
    // each figure covers only its own scene change.
    Seconds longestStall_ = 0;
};

} // namespace
} // namespace marvolt

int main(int argc, char** argv) {
    using namespace marvolt;

    const Options options = Options::parse(
        argc, argv, "Runs the scenario that MARVOLT_SCENARIO names: game, frames, stalls or rounds.");
    DesktopApp::prepareProcess();
    const QGuiApplication application(argc, argv);
    DesktopApp app(options);
    RealTimeline timeline;
    Clock clock(timeline);
    // Declared last and so destroyed first, while the clock and the app it refers to still exist.
    Probe probe(clock, app);
    probe.start(probe.run(qEnvironmentVariable("MARVOLT_SCENARIO")));
    return QGuiApplication::exec();
}
