/*
 * Turns the command line into the app's settings and data folder. Values are layered: the defaults
 * first, then the settings file, then the addresses given as options. A value that fails a check
 * ends the process, so the caller only ever gets complete options.
 */
#include "app/Options.h"

#include "engine/CommandLine.h"
#include "engine/Files.h"

#include <QDir>
#include <QStandardPaths>

namespace marvolt {

Options Options::parse(int argc, char** argv, const QString& description) {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const CommandLine line(
        argc, argv, description,
        {{"api-url", "The REST API's base address.", "URL", Settings().apiUrl},
         {"socket-url", "The game server's Socket.IO address. Default: on the API's host.", "URL"},
         {"rooms-url", "The room service's address. Default: on the API's host.", "URL"},
         {"data-dir", "The folder that keeps the session and the settings.", "DIR",
          dataHome + "/marvolt/player-1"},
         {"config", "A JSON file with further settings.", "FILE"}});

    Options options{.dataDir = line.text("data-dir")};
    Settings& settings = options.settings;
    if (line.has("config")) {
        const auto file = readFile(line.text("config"));
        // The file is dereferenced just below, which relies on refuse not returning.
        if (!file) line.refuse(QString("The settings file '%1' cannot be read.").arg(line.text("config")));
        if (const auto complaint = settings.apply(Json::parse(*file))) line.refuse(*complaint);
    }
    // Applied after the file, so an address given in both places ends up as the command line has
    // it.
    if (line.has("api-url")) settings.apiUrl = line.text("api-url");
    if (line.has("socket-url")) settings.socketUrl = line.text("socket-url");
    if (line.has("rooms-url")) settings.roomsUrl = line.text("rooms-url");
    // Waits until all sources have been applied, since the socket and room addresses default to
    // the API's host.
    if (const auto complaint = settings.completeAddresses()) line.refuse(*complaint);

    if (!makeFolder(options.dataDir))
        line.refuse(QString("The data folder '%1' cannot be written.").arg(options.dataDir));
    return options;
}

} // namespace marvolt
