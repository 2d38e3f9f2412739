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
         {"faults", "Let the seed add delays, losses and players who misbehave."},
         {"lag", "The longest one-way delay of a faulty line, in seconds.", "SECONDS"},
         {"strict", "Let the Ludo game server send only what the table protocol promises."}});
    const QString mode = line.text("mode");
    if (!modes.contains(mode)) line.refuse("--mode takes one of: " + modeNames + '.');
    const qint64 games = line.number("games", 1, 10'000'000);
    const qint64 firstSeed = line.number("seed", 0, UINT32_MAX);
    std::optional<Seconds> lag;
    if (line.has("lag")) {
        bool isNumber = false;
        lag = line.text("lag").toDouble(&isNumber);
        if (!isNumber || *lag < 0.01 || *lag > 60) line.refuse("--lag takes seconds from 0.01 to 60.");
    }
    const bool strict = line.has("strict");
    // Everything that a replay needs besides the mode and the seed.
    QString manners = line.has("faults") ? " --faults" : "";
    if (lag) manners += " --lag " + QString::number(*lag);
    if (strict) manners += " --strict";

    const QCoreApplication application(argc, argv);
    Seconds played = 0;
    for (qint64 game = 0; game < games; ++game) {
        const Trial trial{static_cast<quint32>(firstSeed + game), line.has("faults"), lag, strict};
        try {
            played += modes[mode](trial);
        } catch (const std::exception& failure) {
            std::printf("failed: %s; replay with --mode %s --games 1 --seed %u%s\n", failure.what(),
                        qPrintable(mode), trial.seed, qPrintable(manners));
            return 1;
        }
    }
    std::printf("%s: %lld games from seed %lld%s ended soundly, in %.1f hours of virtual time\n",
                qPrintable(mode), games, firstSeed, qPrintable(manners), played / 3600);
}
