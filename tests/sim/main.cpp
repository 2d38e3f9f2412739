/*
 * Plays a run of games in one mode, with consecutive seeds, and reports how they ended. The
 * options are read and checked first. Each game then gets a `Trial` made from its own seed and the
 * shared switches, and the mode's function either returns a `Verdict` or throws. Verdicts add to
 * the hours played and to the tally of early endings, while an exception prints the options that
 * replay the game and makes the exit status 1.
 */
#include "engine/CommandLine.h"
#include "sim/OfflineGame.h"
#include "sim/OnlineGame.h"
#include "sim/Snakes.h"

#include <QCoreApplication>
#include <QMap>

#include <cstdio>

namespace {

/// "12 the backend restarted, 3 no game began": how many games ended early, by why, most first.
QString byReason(const QMap<QString, qint64>& reasons) {
    QList<std::pair<qint64, QString>> counted;
    for (const auto& [reason, count] : reasons.asKeyValueRange()) counted.append({count, reason});
    // Pairs compare by count and then by reason, so of two equal counts the later text comes
    // first.
    std::ranges::sort(counted, std::greater());
    QStringList parts;
    for (const auto& [count, reason] : counted) parts.append(QString("%1 %2").arg(count).arg(reason));
    return parts.join(", ");
}

} // namespace

int main(int argc, char** argv) {
    using namespace marvolt;
    using namespace marvolt::sim;

    // The keys also make up the help text and the check of --mode, so a mode added here is offered
    // and accepted without further change.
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
         {"strict", "Let the Ludo game server send only what the table protocol promises."},
         {"unkind",
          "Let the line from the Ludo game server do all that the table protocol allows, as half of "
          "the games with --faults do."},
         {"keep-going", "Play every game, and name each seed that fails, not only the first."},
         {"trace", "Tell on standard error of everything that one game sends and that the judges see."}});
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
    // With --faults alone, seed 7 gets the unkind line and seed 8 does not. The choice hangs on
    // the seed, so a replay makes it again.
    const auto unkind = [&](quint32 seed) {
        return line.has("unkind") || (line.has("faults") && seed % 2 == 1);
    };
    const bool keepGoing = line.has("keep-going");
    if (line.has("trace") && games != 1) line.refuse("--trace follows one game: give --games 1.");
    const Trace trace(stderr);
    // Everything that a replay needs besides the mode and the seed.
    QString manners = line.has("faults") ? " --faults" : "";
    if (lag) manners += " --lag " + QString::number(*lag);
    if (strict) manners += " --strict";
    if (line.has("unkind")) manners += " --unkind";

    const QCoreApplication application(argc, argv);
    Seconds played = 0;
    qint64 failed = 0;
    QMap<QString, qint64> endedEarly;
    for (qint64 game = 0; game < games; ++game) {
        // The sum is taken in 64 bits and then cut to 32: after seed 4294967295 the run goes on
        // with 0.
        const auto seed = static_cast<quint32>(firstSeed + game);
        const Trial trial{seed,   line.has("faults"), lag,
                          strict, unkind(seed),       line.has("trace") ? &trace : nullptr};
        try {
            const Verdict verdict = modes[mode](trial);
            played += verdict.length;
            // An early end is no failure: it counts by its reason, from 0 for a reason not met
            // before.
            if (!verdict.endedEarly.isEmpty()) ++endedEarly[verdict.endedEarly];
        } catch (const std::exception& failure) {
            std::printf("failed: %s; replay with --mode %s --games 1 --seed %u%s\n", failure.what(),
                        qPrintable(mode), trial.seed, qPrintable(manners));
            // Output to a file or a pipe is buffered; without this a failure would stay unseen
            // while a long run goes on.
            std::fflush(stdout);
            if (!keepGoing) return 1;
            ++failed;
        }
    }
    // Reached with failures only under --keep-going. The hours and the early endings are then left
    // out.
    if (failed > 0) {
        std::printf("%s: %lld of %lld games from seed %lld%s failed\n", qPrintable(mode), failed, games,
                    firstSeed, qPrintable(manners));
        return 1;
    }
    // Of 100 games with 12 and 3 ended early for two reasons, 85 count as judged whole.
    qint64 early = 0;
    for (const qint64 count : endedEarly) early += count;
    std::printf(
        "%s: %lld games from seed %lld%s ended soundly, in %.1f hours of virtual time; %lld judged "
        "whole%s\n",
        qPrintable(mode), games, firstSeed, qPrintable(manners), played / 3600, games - early,
        early == 0 ? "" : qPrintable(QString(", %1 ended early (%2)").arg(early).arg(byReason(endedEarly))));
}
