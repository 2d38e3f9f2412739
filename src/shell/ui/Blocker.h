// What pointer and keyboard can reach: a blocker keeps both from everything that is drawn before it.
#pragma once

#include "engine/Model.h"

#include <QQuickItem>

namespace marvolt {

class Blocker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// What lies under it cannot be seen either.
    MARVOLT_PROPERTY(bool, opaque, setOpaque, false)

public:
    explicit Blocker(QQuickItem* parent = nullptr);

    Q_SIGNAL void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent*) override { Q_EMIT tapped(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

/// The visible items under `root`, from the first drawn to the last.
QList<QQuickItem*> paintOrder(QQuickItem& root);

/// The visible items that no blocker lies over, in the same order.
QList<QQuickItem*> unblockedItems(QQuickItem& root);

/// Keeps what a blocker lies over from screen readers, as it is kept from pointer and keyboard, and gives
/// back what it hid once it is uncovered.
void hideCoveredFromScreenReaders(QQuickItem& root);

/// Scrolls whatever holds the item until it is in view.
void bringIntoView(QQuickItem& item);

} // namespace marvolt
