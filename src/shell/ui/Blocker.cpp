/*
 * Finds which items lie above the topmost enabled `Blocker` and hides the rest from screen
 * readers. `paintOrder` flattens the visible tree from back to front, `unblockedItems` cuts that
 * list at the blocker, and `hideCoveredFromScreenReaders` updates the accessibility flags from the
 * result. Nothing here watches the tree, so the flags are current only as of the last call.
 * Scrolling an item into view is separate.
 */
#include "shell/ui/Blocker.h"

#include <QSet>

#include <algorithm>

namespace marvolt {

Blocker::Blocker(QQuickItem* parent) : QQuickItem(parent) {
    // Accepting all buttons and hover makes these events stop here instead of reaching the items
    // beneath.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
}

QList<QQuickItem*> paintOrder(QQuickItem& root) {
    if (!root.isVisible()) return {};
    QList<QQuickItem*> children = root.childItems();
    // The sort must be stable, because siblings with equal z are painted in their child order.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);

    QList<QQuickItem*> below;
    QList<QQuickItem*> above;
    // Children with negative z are painted before their parent. A root with children A (0), B (-1)
    // and C (0) gives B, root, A, C.
    for (QQuickItem* child : children) (child->z() < 0 ? below : above) += paintOrder(*child);
    return below << &root << above;
}

QList<QQuickItem*> unblockedItems(QQuickItem& root) {
    const QList<QQuickItem*> items = paintOrder(root);
    const auto blocker = std::find_if(items.rbegin(), items.rend(), [](QQuickItem* item) {
        return qobject_cast<Blocker*>(item) && item->isEnabled();
    });
    // `base()` points just past the blocker found, so [a, blocker, b] gives [b]. With no blocker
    // it is the beginning, and the whole list is returned.
    return {blocker.base(), items.end()};
}

namespace {

/// Set on an item whose accessibility this file switched off.
constexpr auto coveredMark = "marvoltCovered";

/// The item's `Accessible` object, if it has one.
QObject* accessibleOf(const QQuickItem& item) {
    const QObjectList& children = item.children();
    const auto found = std::ranges::find_if(
        children, [](const QObject* child) { return child->inherits("QQuickAccessibleAttached"); });
    return found == children.end() ? nullptr : *found;
}

} // namespace

void hideCoveredFromScreenReaders(QQuickItem& root) {
    const QList<QQuickItem*> uncovered = unblockedItems(root);
    const QSet<QQuickItem*> reachable(uncovered.cbegin(), uncovered.cend());
    for (QQuickItem* item : paintOrder(root)) {
        QObject* const accessible = accessibleOf(*item);
        if (!accessible) continue;
        const bool covered = !reachable.contains(item);
        // An item that was already ignored is left unmarked, so uncovering it later does not
        // expose what its own code had hidden.
        if (covered && !accessible->property("ignored").toBool()) {
            accessible->setProperty("ignored", true);
            item->setProperty(coveredMark, true);
        } else if (!covered && item->property(coveredMark).toBool()) {
            accessible->setProperty("ignored", false);
            // An invalid value removes the dynamic property, so the mark does not linger.
            item->setProperty(coveredMark, {});
        }
    }
}

void bringIntoView(QQuickItem& item) {
    // Continues past the first flickable, so nested ones are scrolled from the inside out.
    for (QQuickItem* holder = item.parentItem(); holder; holder = holder->parentItem()) {
        if (!holder->inherits("QQuickFlickable")) continue;
        const QRectF area = item.mapRectToItem(holder, item.boundingRect());
        // In a view 400 high, an item from 380 to 430 gives a shift of 30, and one whose top is at
        // -20 gives -20. An item that fits within the view gives 0.
        const double shift = area.top() < 0 ? area.top() : std::max(0.0, area.bottom() - holder->height());
        holder->setProperty("contentY", holder->property("contentY").toDouble() + shift);
    }
}

} // namespace marvolt
