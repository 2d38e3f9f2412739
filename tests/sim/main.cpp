#include "engine/CommandLine.h"
#include "sim/OfflineGame.h"
#include "sim/OnlineGame.h"
#include "sim/Snakes.h"

#include <QCoreApplication>
#include <QMap>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace marvolt;
    using namespace marvolt::sim;

    const QMap<QString, Simulation> modes{
        {"offline", playOfflineGame},
        {"classic", playClassicGame},
        {"quick", playQuickGame},
        {"snakes", playSnakes},
    };
    const QString modeNames = modes.keys().join(", ");
    const CommandLine line(
        argc, argv, "Plays whole games between real controllers and the real backend, in virtual time.",
        {{"mode", "One of: " + modeNames + '.', "MODE"},
         {"games", "How many games to play.", "N", "1"},
         {"seed", "The seed of the first game; each further game takes the next.", "S", "1"},
         {"faults", "Let the seed add delays, losses and players who misbehave."}});
    const QString mode = line.text("mode");
    if (!modes.contains(mode)) line.refuse("--mode takes one of: " + modeNames + '.');
    const qint64 games = line.number("games", 1, 10'000'000);
    const qint64 firstSeed = line.number("seed", 0, UINT32_MAX);

    const QCoreApplication application(argc, argv);
    Seconds played = 0;
    for (qint64 game = 0; game < games; ++game) {
        const Trial trial{static_cast<quint32>(firstSeed + game), line.has("faults")};
        try {
            played += modes[mode](trial);
        } catch (const std::exception& failure) {
            std::printf("failed: %s; replay with --mode %s --games 1 --seed %u%s\n", failure.what(),
                        qPrintable(mode), trial.seed, trial.faults ? " --faults" : "");
            return 1;
        }
    }
    std::printf("%s: %lld games from seed %lld%s ended soundly, in %.1f hours of virtual time\n",
                qPrintable(mode), games, firstSeed, line.has("faults") ? " with faults" : "", played / 3600);
}
