#include "shell/ui/Blocker.h"

#include <algorithm>

namespace marvolt {

Blocker::Blocker(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
}

QList<QQuickItem*> paintOrder(QQuickItem& root) {
    if (!root.isVisible()) return {};
    QList<QQuickItem*> children = root.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);

    QList<QQuickItem*> below;
    QList<QQuickItem*> above;
    for (QQuickItem* child : children) (child->z() < 0 ? below : above) += paintOrder(*child);
    return below << &root << above;
}

QList<QQuickItem*> unblockedItems(QQuickItem& root) {
    const QList<QQuickItem*> items = paintOrder(root);
    const auto blocker = std::find_if(items.rbegin(), items.rend(), [](QQuickItem* item) {
        return qobject_cast<Blocker*>(item) && item->isEnabled();
    });
    return {blocker.base(), items.end()};
}

void bringIntoView(QQuickItem& item) {
    for (QQuickItem* holder = item.parentItem(); holder; holder = holder->parentItem()) {
        if (!holder->inherits("QQuickFlickable")) continue;
        const QRectF area = item.mapRectToItem(holder, item.boundingRect());
        const double shift = area.top() < 0 ? area.top() : std::max(0.0, area.bottom() - holder->height());
        holder->setProperty("contentY", holder->property("contentY").toDouble() + shift);
    }
}

} // namespace marvolt
