#include "support/Programs.h"
#include "Testing.h"
#include "engine/Files.h"

namespace marvolt::testing {
namespace {

TEST(Programs, AnswerABadOptionWithOneLineAndExitCodeTwo) {
    const QTemporaryDir folder;
    replaceFile(folder.filePath("typo.json"), R"({"developerMod": true})");
    replaceFile(folder.filePath("type.json"), R"({"developerMode": "yes"})");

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
        EXPECT_EQ(program.process.readAllStandardError().count('\n'), 1);
    }
}

} // namespace
} // namespace marvolt::testing
