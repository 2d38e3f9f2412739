// The built programs as child processes, for tests in the real window.
#pragma once

#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>

#include <optional>

namespace marvolt::testing {

/// A child process that ends with this object.
class Program {
public:
    Program() = default;
    ~Program() { finish(); }

    /// The path of one of the project's programs.
    static QString path(const QString& name);

    void start(const QString& program, const QStringList& arguments);
    /// The next line of its output; empty when none comes in time.
    QString readLine(int seconds = 120);
    void finish();

    QProcess process;
};

class BackendProgram {
public:
    /// With `openFiles`, the backend may open no more files than that.
    explicit BackendProgram(int openFiles = 0) : openFiles_(openFiles) { start(); }

    /// Starts it again after `stop`, on the same port and data.
    void start();
    void stop() { program_.finish(); }

    QString apiUrl() const { return QString("http://127.0.0.1:%1/api/").arg(port); }
    QStringList outbox() const;
    /// What the process holds in memory now.
    double megabytes() const;
    /// Stops it where it is, as a busy machine might, and lets it go on: what comes meanwhile waits for it.
    void pause() const;
    void resume() const;
    /// Settings with which an app pays through this backend's stand-in gateway, in developer mode.
    QByteArray appSettings() const;

    const QTemporaryDir folder;
    int port = 0;

private:
    const int openFiles_;
    Program program_;
};

class DrivenApp {
public:
    /// Video and web pages need an X server; everything else is drawn off screen.
    enum class Display { Offscreen, Xvfb };

    explicit DrivenApp(QString apiUrl, Display display = Display::Offscreen,
                       const QByteArray& settings = "{}");
    /// Aborts the test when the app printed a warning that no answer and no `quit` has told of.
    ~DrivenApp();
    DrivenApp(const DrivenApp&) = delete;
    DrivenApp& operator=(const DrivenApp&) = delete;

    /// Gives the harness's answer, or an error with the warnings that the app printed since the last answer:
    /// of its views, or of a face that cannot shape a text.
    QString ask(const QString& command);
    /// Runs the commands, and gives "ok", or the first that failed with its answer.
    QString run(const QStringList& commands);
    /// The answer to `read`, without its "ok".
    QString read(const QString& name) { return ask("read " + name).section(' ', 1); }
    QStringList names() { return ask("list").split(' ').sliced(1); }
    /// Where the named item is in the window, or nothing when it is not on screen.
    std::optional<QRectF> where(const QString& name);
    /// Waits until the name is on screen.
    bool shows(const QString& name, int seconds = 30);

    /// Ends the app, and gives what is wrong with how it ran: warnings that no answer told of, or a bad exit.
    QStringList quit();
    /// Kills the app, if it still runs, and starts it again on the same data folder.
    void restart();

    const QTemporaryDir folder;

private:
    /// Reads what the app printed on its error channel, and gives the warnings among the whole lines.
    QStringList complaints();

    const QString apiUrl_;
    const Display display_;
    QByteArray errors_;
    qsizetype errorsRead_ = 0;
    QStringList untold_;
    Program server_;
    Program program_;
};

} // namespace marvolt::testing
