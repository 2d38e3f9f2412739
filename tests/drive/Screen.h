// The window as a player meets it: what can be seen, and where a tap would land.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

namespace marvolt::drive {

class Screen {
public:
    /// A snapshot, good until the event loop runs again.
    explicit Screen(QQuickWindow& window);

    QStringList names() const;
    bool showsText(const QString& text) const;
    /// The uppermost item of that name on screen.
    QQuickItem* find(const QString& name) const;

    /// A point at which a tap reaches a control of that name. One that is scrolled away is first brought into
    /// view.
    std::optional<QPoint> reach(const QString& name) const;

    /// An item's `readout`, if it has one, or else the text that it shows.
    static QString textOf(const QQuickItem& item);

private:
    QQuickItem* receiverAt(QPointF point) const;
    std::optional<QPoint> pointOf(QQuickItem& item) const;

    QQuickWindow& window_;
    /// From the first drawn to the last.
    QList<QQuickItem*> items_;
    QList<QQuickItem*> seen_;
};

} // namespace marvolt::drive
