/*
 * Holds the widget behaviour that goes beyond plain properties, such as halting a node's tweens or
 * swapping an image's content.
 */
#include "engine/Widgets.h"

namespace marvolt {

QUrl art(const QString& name) {
    return QUrl("qrc:/art/" + name + ".svg");
}

Node::Node(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
}

Node::~Node() {
    stopTweens();
}

void Node::setPosition(QPointF position) {
    setX(position.x());
    setY(position.y());
}

void Node::stopTweens() {
    for (RoutineHandle tween :
         {tweens.x, tweens.y, tweens.scale, tweens.rotation, tweens.opacity, tweens.color})
        tween.stop();
}

void Image::setContent(const QUrl& sprite, const QImage& picture) {
    // Copies of one QImage share a cache key, so this test is cheap, but equal pixels loaded
    // separately count as a change.
    if (sprite == sprite_ && picture.cacheKey() == picture_.cacheKey()) return;
    sprite_ = sprite;
    picture_ = picture;
    // Raised after both fields are set, so that no listener sees the new sprite beside the old
    // picture.
    Q_EMIT contentChanged();
}

void Button::click() {
    // A copy, because the action may bind the button anew.
    if (const auto action = onClick; action && visible() && interactable()) action();
}

void Dropdown::fill(const QStringList& entries) {
    setOptions(entries);
    // With no entries the value is still 0, and selected() then gives an empty string.
    setValue(0);
}

} // namespace marvolt
