/*
 * Runs the backend and the app as child processes and speaks with them over their standard
 * streams. The backend's first line of output gives its port; the app gets one command per line on
 * its input and gives one line back for each. What the app writes on its error channel collects in
 * `errors_`, is filtered by `complaints`, and waits in `untold_` until `ask`, `quit` or the
 * destructor tells of it.
 */
#include "support/Programs.h"

#include "engine/Files.h"
#include "wire/Json.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QUrl>

#include <csignal>

#include <sys/resource.h>

namespace marvolt::testing {

QString Program::path(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

void Program::start(const QString& program, const QStringList& arguments) {
    process.start(program, arguments);
    if (!process.waitForStarted()) qFatal("%s does not start.", qPrintable(program));
}

// The wait starts anew with each piece of output, so `seconds` bounds the silence, not the whole
// call. When it runs out or the process ends, whatever is buffered is returned, even without a
// line end.
QString Program::readLine(int seconds) {
    while (!process.canReadLine() && process.waitForReadyRead(seconds * 1000)) {
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Asks with SIGTERM first and gives five seconds. A process held by `pause` cannot act on that
// signal, but SIGKILL ends it all the same.
void Program::finish() {
    process.terminate();
    if (process.waitForFinished(5000)) return;
    process.kill();
    process.waitForFinished();
}

void BackendProgram::start() {
    program_.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (openFiles_ > 0) {
        // Runs in the child between fork and exec, so the limit binds the backend and not the
        // test. Setting the hard limit too keeps an unprivileged backend from raising it again.
        program_.process.setChildProcessModifier([files = static_cast<rlim_t>(openFiles_)] {
            const rlimit limit{files, files};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
    }
    // At the first start `port` is 0; the printed port then replaces it, so that a later start
    // asks for the same one and `apiUrl` stays valid.
    program_.start(Program::path("marvolt-backend"),
                   {"--port", QString::number(port), "--data-dir", folder.path()});
    port = QUrl(program_.readLine().section(' ', -1)).port();
}

QStringList BackendProgram::outbox() const {
    return QString(readFile(folder.filePath("outbox.txt")).value_or("")).split('\n', Qt::SkipEmptyParts);
}

// A line "VmRSS: 51200 kB" is cut down to "51200", and 51200 / 1024 gives 50. Without that line
// the result is 0.
double BackendProgram::megabytes() const {
    const QString status = QString::fromLatin1(
        readFile(QString("/proc/%1/status").arg(program_.process.processId())).value_or(""));
    const QString line = status.section("VmRSS:", 1, 1).section('\n', 0, 0);
    return line.simplified().section(' ', 0, 0).toDouble() / 1024;
}

void BackendProgram::pause() const {
    kill(static_cast<pid_t>(program_.process.processId()), SIGSTOP);
}

void BackendProgram::resume() const {
    kill(static_cast<pid_t>(program_.process.processId()), SIGCONT);
}

QByteArray BackendProgram::appSettings() const {
    const QString key = QString::fromLatin1(readFile(folder.filePath("gateway.key")).value_or("").trimmed());
    return Json::object({{"developerMode", true}, {"gatewayKey", key}}).compact();
}

DrivenApp::DrivenApp(QString apiUrl, Display display, const QByteArray& settings)
    : apiUrl_(std::move(apiUrl)), display_(display) {
    replaceFile(folder.filePath("settings.json"), settings);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    // So that what the views write through `console` is known by its category.
    environment.insert("QT_MESSAGE_PATTERN", "%{if-category}%{category}: %{endif}%{message}");
    if (display_ == Display::Xvfb) {
        // With `-displayfd 1` the server picks a free display itself and writes its number to its
        // output once it is ready. Reading that line is therefore also the wait for the server;
        // "99" becomes ":99".
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1100x24", "-nolisten", "tcp"});
        environment.insert("DISPLAY", ':' + server_.readLine());
    }
    program_.process.setProcessEnvironment(environment);
    restart();
}

void DrivenApp::restart() {
    program_.process.kill();
    program_.process.waitForFinished();
    // The old process's last warnings must be taken before the buffer and its offset are reset
    // together, since `complaints` slices the buffer from that offset.
    untold_ += complaints();
    errors_.clear();
    errorsRead_ = 0;
    program_.start(Program::path("marvolt-drive"), {"--api-url", apiUrl_, "--data-dir", folder.path(),
                                                    "--config", folder.filePath("settings.json")});
}

DrivenApp::~DrivenApp() {
    if (program_.process.state() == QProcess::NotRunning) return;
    program_.finish();
    untold_ += complaints();
    if (!untold_.isEmpty()) qFatal("The app printed warnings:\n%s", qPrintable(untold_.join('\n')));
}

QString DrivenApp::ask(const QString& command) {
    program_.process.write(command.toUtf8() + '\n');
    QString answer = program_.readLine();
    // Looks only at what has arrived by now; a warning that comes later is told with the next
    // answer. A warning turns the answer into an error although the command itself was carried
    // out.
    untold_ += complaints();
    if (answer.isEmpty()) return "error no answer: " + QString::fromUtf8(errors_.right(4000));
    if (!untold_.isEmpty())
        return "error the app printed warnings: " + std::exchange(untold_, {}).join(" | ");
    return answer;
}

QStringList DrivenApp::complaints() {
    errors_ += program_.process.readAllStandardError();
    // Only whole lines are taken: of "abc\nde" the first four bytes are read now, and "de" waits
    // for its line end.
    const qsizetype end = std::max(errors_.lastIndexOf('\n') + 1, errorsRead_);
    const QStringList lines =
        QString::fromUtf8(errors_.sliced(errorsRead_, end - errorsRead_)).split('\n', Qt::SkipEmptyParts);
    errorsRead_ = end;

    // Whatever a view file, the engine or a routine says, and a text drawn in a face that cannot shape it;
    // except what Qt 6.4's web engine says of three of its own types when it is first loaded.
    static const QRegularExpression complaint(
        R"(^(qml|js|qt\.qml[.\w]*):|qrc:/|file://|\.qml\b|QML |QQml|A routine ended|OpenType support missing)");
    QStringList found = lines.filter(complaint);
    found.removeIf([](const QString& line) { return line.contains("is neither a QObject, nor default-"); });
    return found;
}

QString DrivenApp::run(const QStringList& commands) {
    for (const QString& command : commands) {
        const QString answer = ask(command);
        if (!answer.startsWith("ok")) return command + ": " + answer + " (" + ask("list") + ')';
    }
    return "ok";
}

std::optional<QRectF> DrivenApp::where(const QString& name) {
    const QStringList answer = ask("where " + name).split(' ');
    if (answer.size() != 5 || answer[0] != "ok") return std::nullopt;
    return QRectF(answer[1].toDouble(), answer[2].toDouble(), answer[3].toDouble(), answer[4].toDouble());
}

// Looks before it checks the deadline, so a name already there passes even with 0 seconds. An
// error answer to the sleep, a warning included, ends the wait early.
bool DrivenApp::shows(const QString& name, int seconds) {
    const QDeadlineTimer deadline(std::chrono::seconds{seconds});
    while (!names().contains(name)) {
        if (deadline.hasExpired() || ask("sleep 0.1") != "ok") return false;
    }
    return true;
}

QStringList DrivenApp::quit() {
    QProcess& process = program_.process;
    // The end of its input is what tells the app to quit; its errors are read after it has ended,
    // so that warnings from its shutdown count too.
    process.closeWriteChannel();
    process.waitForFinished();

    untold_ += complaints();
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        untold_.prepend("The app did not exit cleanly: " + errors_);
    return std::exchange(untold_, {});
}

} // namespace marvolt::testing
