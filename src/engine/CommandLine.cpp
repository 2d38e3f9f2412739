/*
 * Parses the arguments on construction and ends the process itself on a request for help or a
 * mistake, so a caller that gets the object back has only known options and no stray arguments.
 * Values are checked later, when number is asked for one.
 */
#include "engine/CommandLine.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace marvolt {

// This runs before there is an application object, so that it needs no display.
CommandLine::CommandLine(int argc, char** argv, const QString& description,
                         const QList<QCommandLineOption>& options)
    : program_(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()) {
    // The program name stays in the list, because QCommandLineParser::parse takes the first entry
    // for it and skips it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));

    parser_.addOptions(options);
    parser_.addOption(QCommandLineOption(QStringList{"h", "help"}));
    if (!parser_.parse(arguments)) refuse(parser_.errorText());
    // Help comes after the parse, so an unknown option beside --help gets the error instead.
    if (has("help")) showHelp(description, options);
    if (!parser_.positionalArguments().isEmpty())
        refuse(QString("Unexpected argument '%1'.").arg(parser_.positionalArguments().first()));
}

// Both bounds are allowed. An option left out without a default yields empty text, which is no
// number and is refused too.
qint64 CommandLine::number(const QString& option, qint64 lowest, qint64 highest) const {
    bool isNumber = false;
    const qint64 value = text(option).toLongLong(&isNumber);
    if (!isNumber || value < lowest || value > highest)
        refuse(QString("--%1 takes a whole number from %2 to %3.").arg(option).arg(lowest).arg(highest));
    return value;
}

void CommandLine::refuse(const QString& reason) const {
    std::fprintf(stderr, "%s: %s\n", qPrintable(program_), qPrintable(reason));
    std::_Exit(2);
}

void CommandLine::showHelp(const QString& description, const QList<QCommandLineOption>& options) const {
    std::printf("Usage: %s [options]\n%s\n\nOptions:\n", qPrintable(program_), qPrintable(description));
    for (const QCommandLineOption& option : options) {
        const QString usage = "--" + option.names().first() + ' ' + option.valueName();
        const QString fallback =
            option.defaultValues().isEmpty() ? "" : " Default: " + option.defaultValues()[0];
        std::printf("  %-20s %s\n", qPrintable(usage), qPrintable(option.description() + fallback));
    }
    std::printf("  %-20s %s\n", "--help", "Show this help.");
    // _Exit does not promise to write out buffered output, so the help text could be lost without
    // this.
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace marvolt
