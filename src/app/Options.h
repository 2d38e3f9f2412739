// The options of the app, which its window harness shares.
#pragma once

#include "shell/settings/Settings.h"

namespace marvolt {

struct Options {
    Settings settings;
    QString dataDir;

    /// Ends the process on `--help`, and on a bad option or setting.
    static Options parse(int argc, char** argv, const QString& description);
};

} // namespace marvolt
