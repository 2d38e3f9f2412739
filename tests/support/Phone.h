// One device in a world: fake hardware, and on it the real app without a window.
#pragma once

#include "shell/App.h"
#include "support/Fakes.h"
#include "support/MemoryNetwork.h"
#include "support/World.h"

namespace marvolt::testing {

class Phone {
public:
    /// The app is up, with every scene known and none loaded.
    explicit Phone(World& world, Seconds frameLength = 1.0 / 60);
    ~Phone();

    App& app() { return running_->app; }
    Platform& platform() { return running_->platform; }

    /// Stores the player's session, as an earlier sign-in would have.
    void signIn(const World::Player& player);
    /// Kills the app and starts it again with the same storage and the present `settings`; no scene is
    /// loaded.
    void restart();

    /// Loads the scene, by number or by name, and gives it once it has begun.
    template <class Kind>
    Kind& open(const auto& scene) {
        app().scenes.load(scene);
        world.advanceUntil([this] { return !app().scenes.loading(); });
        return dynamic_cast<Kind&>(*app().scenes.current());
    }

    /// Advances the world until this scene is the active one.
    bool reaches(int sceneNumber, Seconds limit = 60);

    /// Runs the task to its end and gives its result; nothing when it fails or does not end.
    template <class Awaitable>
    auto await(Awaitable awaitable, Seconds limit = 60) {
        std::optional<decltype(awaitable.await_resume())> result;
        Owner owner(app().clock);
        const RoutineHandle routine = owner.start(store(std::move(awaitable), result));
        world.advanceUntil([&] { return !routine.running(); }, limit);
        return result;
    }

    World& world;
    MemoryNetwork network{world.timeline};
    FakeReachability reachability;
    FakeAudio audio;
    FakeDevice device;
    Preferences preferences;
    const QTemporaryDir folder;
    Settings settings;
    /// Every toast so far.
    QStringList toasts;
    bool quitRequested = false;

private:
    struct Running {
        explicit Running(Phone& phone);

        Platform platform;
        App app;
        Owner watcher{app.clock};
    };

    static Routine store(auto awaitable, auto& result) { result = co_await awaitable; }

    const Seconds frameLength_;
    std::unique_ptr<Running> running_;
};

} // namespace marvolt::testing
