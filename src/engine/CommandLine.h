// The manners that every program shares: `--help`, and one clear line with exit code 2 for a bad option.
#pragma once

#include <QCommandLineParser>

namespace marvolt {

class CommandLine {
public:
    /// Parses the arguments; on `--help` or a mistake it answers and ends the process.
    CommandLine(int argc, char** argv, const QString& description, const QList<QCommandLineOption>& options);

    bool has(const QString& option) const { return parser_.isSet(option); }
    QString text(const QString& option) const { return parser_.value(option); }
    qint64 number(const QString& option, qint64 lowest, qint64 highest) const;

    [[noreturn]] void refuse(const QString& reason) const;

private:
    [[noreturn]] void showHelp(const QString& description, const QList<QCommandLineOption>& options) const;

    QString program_;
    QCommandLineParser parser_;
};

} // namespace marvolt
