/*
 * Reads a Qt Quick window as layers of items in paint order. The constructor takes the items once,
 * from back to front, and keeps in seen_ those that still show; names, showsText and find answer
 * from that list. A tap goes another way: reach walks the live item tree for an enabled control,
 * scrolls it into view, and lets pointOf try points until receiverAt, searching items_ from the
 * top, finds that the press would land on it. A hidden window leaves both lists empty, so nothing
 * is seen or reached.
 */
#include "drive/Screen.h"

#include "shell/ui/Blocker.h"

#include <array>

namespace marvolt::drive {
namespace {

QRectF areaOf(const QQuickItem& item) {
    return item.mapRectToScene({0, 0, item.width(), item.height()});
}

/// What is left of the item's area by the items that clip it; empty when it has faded out.
QRectF unclippedArea(const QQuickItem& item) {
    QRectF area = areaOf(item);
    for (const QQuickItem* holder = &item; holder; holder = holder->parentItem()) {
        if (holder->opacity() < 0.01) return {};
        if (holder->clip()) area &= areaOf(*holder);
    }
    return area;
}

bool isText(const QQuickItem& item) {
    // An item without an "icon" property yields an invalid variant, whose type is not QString, so
    // plain labels pass as text.
    const bool isGlyph = item.property("icon").typeId() == QMetaType::QString;
    return (item.inherits("QQuickText") && !isGlyph) || item.inherits("QQuickTextInput");
}

} // namespace

Screen::Screen(QQuickWindow& window) : window_(window), items_(paintOrder(*window.contentItem())) {
    if (!window.isVisible()) items_.clear();
    for (QQuickItem* item : items_) {
        if (const auto* blocker = qobject_cast<Blocker*>(item); blocker && blocker->opaque()) {
            // The centre decides: an item from 0 to 100 under a blocker from 0 to 60 is dropped,
            // though 40 of it still show. The blocker's ancestors stay, since they hold it. Items
            // painted later are not in seen_ yet and so are untouched.
            seen_.removeIf([&](const QQuickItem* under) {
                return !under->isAncestorOf(blocker) &&
                       areaOf(*blocker).contains(unclippedArea(*under).center());
            });
        }
        if (!unclippedArea(*item).isEmpty()) seen_.append(item);
    }
}

QStringList Screen::names() const {
    QStringList names;
    for (const QQuickItem* item : seen_) {
        if (!item->objectName().isEmpty()) names.append(item->objectName().replace(' ', '_'));
    }
    names.removeDuplicates();
    return names;
}

bool Screen::showsText(const QString& text) const {
    return std::ranges::any_of(
        seen_, [&](const QQuickItem* item) { return isText(*item) && textOf(*item).contains(text); });
}

QQuickItem* Screen::find(const QString& name) const {
    const auto found = std::find_if(seen_.rbegin(), seen_.rend(),
                                    [&](QQuickItem* item) { return item->objectName() == name; });
    return found == seen_.rend() ? nullptr : *found;
}

std::optional<QPoint> Screen::reach(const QString& name) const {
    for (QQuickItem* item : unblockedItems(*window_.contentItem())) {
        if (item->objectName() != name || !item->isEnabled()) continue;
        bringIntoView(*item);
        // A disabled, covered or scrolled-out item does not end the search; the next one of the
        // same name gets its turn.
        if (const auto point = pointOf(*item)) return point;
    }
    return std::nullopt;
}

std::optional<QPoint> Screen::pointOf(QQuickItem& item) const {
    // The middle first; a piece in a crowded cell may show only an edge.
    constexpr std::array fractions{0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92};
    // Goes row by row, up to 49 points: in an item of 100 by 40 first (50, 20), then (35, 20).
    for (const double down : fractions) {
        for (const double across : fractions) {
            const QPoint point = item.mapToScene({item.width() * across, item.height() * down}).toPoint();
            const QQuickItem* const receiver = receiverAt(point);
            if (receiver == &item || (receiver && item.isAncestorOf(receiver))) return point;
        }
    }
    return std::nullopt;
}

QQuickItem* Screen::receiverAt(QPointF point) const {
    const auto found = std::find_if(items_.rbegin(), items_.rend(), [point](const QQuickItem* item) {
        // A label accepts the button only for the sake of links, which none has.
        return item->isEnabled() && item->acceptedMouseButtons().testFlag(Qt::LeftButton) &&
               !item->inherits("QQuickText") && item->contains(item->mapFromScene(point)) &&
               unclippedArea(*item).contains(point);
    });
    return found == items_.rend() ? nullptr : *found;
}

QString Screen::textOf(const QQuickItem& item) {
    for (const char* name : {"readout", "displayText", "text"}) {
        // Validity, not content, decides, so an empty readout is returned as it is and does not
        // fall through to the text.
        if (const QVariant value = item.property(name); value.isValid()) return value.toString();
    }
    return {};
}

} // namespace marvolt::drive
