/*
 * Starts the built programs as separate processes and checks what a user at a terminal gets: the
 * exit code, the error text and the help. Each run must finish before its exit code and output are
 * read, since neither is complete until then.
 */
#include "support/Programs.h"
#include "Testing.h"
#include "engine/Files.h"

namespace marvolt::testing {
namespace {

TEST(Programs, AnswerABadOptionWithOneLineAndExitCodeTwo) {
    const QTemporaryDir folder;
    // One file misspells a setting's name and the other gives a right name a value of the wrong
    // type, so both are valid JSON that has to be refused for its content.
    replaceFile(folder.filePath("typo.json"), R"({"developerMod": true})");
    replaceFile(folder.filePath("type.json"), R"({"developerMode": "yes"})");

    // The first entry of each case is the program and the rest are its arguments. The data folder
    // typo.json/below cannot be created because its parent is a plain file, and 70000 lies above
    // 65535, the highest TCP port.
    const std::vector<QStringList> cases{
        {"marvolt", "--colour"},
        {"marvolt", "--api-url", "http://example.org/api/"},
        {"marvolt", "--socket-url", "https://example.org/"},
        {"marvolt", "--config", folder.filePath("missing.json")},
        {"marvolt", "--config", folder.filePath("typo.json")},
        {"marvolt", "--config", folder.filePath("type.json")},
        {"marvolt", "--data-dir", folder.filePath("typo.json/below")},
        {"marvolt-drive", "stray"},
        {"marvolt-backend", "--port", "70000"},
        {"marvolt-sim", "--mode", "chess"},
    };
    for (const QStringList& command : cases) {
        SCOPED_TRACE(command.join(' ').toStdString());
        Program program;
        program.start(Program::path(command.first()), command.sliced(1));
        program.process.waitForFinished();
        EXPECT_EQ(program.process.exitCode(), 2);
        // Counting line ends holds the message to a single line, so a usage text printed after it
        // would fail here.
        EXPECT_EQ(program.process.readAllStandardError().count('\n'), 1);
    }
}

TEST(Programs, TheDriversHelpNamesEveryCommand) {
    Program program;
    program.start(Program::path("marvolt-drive"), {"--help"});
    program.process.waitForFinished();
    const QString help = QString::fromUtf8(program.process.readAllStandardOutput());
    for (const char* command :
         {"tap NAME", "type NAME TEXT", "pick NAME TEXT", "see TEXT", "read NAME", "where NAME", "lines NAME",
          "voice", "list", "key back", "away", "return", "sleep SECONDS", "shot FILE"})
        EXPECT_TRUE(help.contains(command)) << command;
}

TEST(Programs, TheBackendSaysWhyItCannotUseItsDataFolder) {
    // This backend has to stay alive through the loop, as its hold on the folder is what the first
    // case runs into.
    const BackendProgram running;
    // The lock is the first file that the backend writes; a folder in its place cannot be written.
    const QTemporaryDir blocked;
    ASSERT_TRUE(QDir(blocked.path()).mkpath("backend.lock/inside"));
    for (const auto& [folder, reason] :
         {std::pair(running.folder.path(), QString("Another backend is using")),
          std::pair(blocked.path(), QString("cannot be written"))}) {
        Program program;
        // Port 0 lets the system choose a free port, so the new backend cannot fail over a port
        // that the running one has taken.
        program.start(Program::path("marvolt-backend"), {"--port", "0", "--data-dir", folder});
        program.process.waitForFinished();
        EXPECT_EQ(program.process.exitCode(), 2);
        EXPECT_TRUE(QString::fromUtf8(program.process.readAllStandardError()).contains(reason))
            << reason.toStdString();
    }
}

} // namespace
} // namespace marvolt::testing
