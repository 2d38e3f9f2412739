// Works the window by commands from standard input, with real mouse and key events.
#pragma once

#include "engine/Owner.h"

#include <QQuickWindow>
#include <QSocketNotifier>

namespace marvolt::drive {

class Driver {
public:
    /// Ends the event loop at the end of the input.
    explicit Driver(QQuickWindow& window);

private:
    Routine serve();
    Task<std::optional<QString>> nextLine();
    Task<QString> perform(QString line);

    Task<QString> tap(QString name);
    Task<QString> type(QString name, QString text);
    Task<QString> pick(QString name, QString text);
    Task<QString> see(QString text);
    Task<QString> sleep(QString duration);
    /// The names of the buttons that a screen reader reaches, after it has listened for a moment.
    Task<QString> voice();
    /// False when the window lost the keyboard on the way.
    bool pressKeys(const QString& text);
    QString read(const QString& name);
    /// Where the item is in the window: left, top, width and height.
    QString where(const QString& name);
    /// The most lines that a text of the item, or the item itself, is laid out in.
    QString lines(const QString& name);
    QString shoot(const QString& file);

    QQuickWindow& window_;
    // Its own time, so that the harness goes on whatever the app does with its clock.
    RealTimeline timeline_;
    Clock clock_{timeline_};
    QSocketNotifier input_;
    Event<> inputReady_;
    QByteArray unread_;
    Owner owner_{clock_};
};

} // namespace marvolt::drive
