// Widget models: what controllers write and views draw. None of them needs a window.
#pragma once

#include "engine/Event.h"
#include "engine/Model.h"
#include "engine/Owner.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QStringList>
#include <QUrl>

namespace marvolt {

/// The address of a compiled-in drawing: art("ludo/token-blue") is src/ludo/art/token-blue.svg.
QUrl art(const QString& name);

/// Anything that can be shown, placed, scaled, turned, faded and tinted.
class Node : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(NodeModel)
    MARVOLT_PROPERTY(bool, visible, setVisible, true)
    MARVOLT_PROPERTY(double, x, setX, 0)
    MARVOLT_PROPERTY(double, y, setY, 0)
    MARVOLT_PROPERTY(double, scale, setScale, 1)
    MARVOLT_PROPERTY(double, rotation, setRotation, 0)
    MARVOLT_PROPERTY(double, opacity, setOpacity, 1)
    MARVOLT_PROPERTY(QColor, color, setColor, Qt::white)

public:
    explicit Node(QObject* parent = nullptr, const QString& name = {});
    ~Node() override;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    QPointF position() const { return {x(), y()}; }
    void setPosition(QPointF position);

    /// The tweens now running on the node, so that a new one takes over from the old.
    struct Tweens {
        RoutineHandle x, y, scale, rotation, opacity, color;
    } tweens;
    void stopTweens();
};

/// A screen, sheet or dialog. It begins hidden.
class Panel : public Node {
    Q_OBJECT
    MARVOLT_MODEL(PanelModel)

public:
    explicit Panel(QObject* parent = nullptr, const QString& name = {}) : Node(parent, name) { hide(); }
};

class Text : public Node {
    Q_OBJECT
    MARVOLT_MODEL(TextModel)
    MARVOLT_PROPERTY(QString, text, setText, {})

public:
    using Node::Node;
    void clear() { setText({}); }
};

/// The message line of a form, which holds either a refusal or the news that something went well.
class Message : public Text {
    Q_OBJECT
    MARVOLT_MODEL(MessageModel)
    MARVOLT_PROPERTY(bool, refusal, setRefusal, true)

public:
    using Text::Text;
    /// A refusal.
    void setText(const QString& text) { report(text, false); }
    /// A refusal or, when it went well, the news of it.
    void report(const QString& text, bool wentWell) {
        setRefusal(!wentWell);
        Text::setText(text);
    }
};

/// A text field. The view writes back what the player types.
class Input : public Text {
    Q_OBJECT
    MARVOLT_MODEL(InputModel)
    MARVOLT_PROPERTY(bool, interactable, setInteractable, true)

public:
    using Text::Text;
};

/// Either a drawing that is compiled in or a picture that was loaded; setting one replaces the other.
class Image : public Node {
    Q_OBJECT
    MARVOLT_MODEL(ImageModel)
    Q_PROPERTY(QUrl sprite READ sprite NOTIFY contentChanged)
    Q_PROPERTY(QImage picture READ picture NOTIFY contentChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY contentChanged)
    MARVOLT_PROPERTY(double, fillAmount, setFillAmount, 1)

public:
    using Node::Node;

    QUrl sprite() const { return sprite_; }
    QImage picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    void setSprite(const QUrl& sprite) { setContent(sprite, {}); }
    void setPicture(const QImage& picture) { setContent({}, picture); }
    void copyFrom(const Image& other) { setContent(other.sprite_, other.picture_); }
    Q_SIGNAL void contentChanged();

private:
    void setContent(const QUrl& sprite, const QImage& picture);

    QUrl sprite_;
    QImage picture_;
};

/// A button that a controller hides, locks, relabels or binds at run time. Other buttons need no model: their
/// view calls the operation.
class Button : public Image {
    Q_OBJECT
    MARVOLT_MODEL(ButtonModel)
    MARVOLT_PROPERTY(QString, text, setText, {})
    MARVOLT_PROPERTY(bool, interactable, setInteractable, true)

public:
    using Image::Image;

    /// Runs `onClick`, unless the button is hidden or locked.
    Q_INVOKABLE void click();

    std::function<void()> onClick;
};

class Toggle : public Node {
    Q_OBJECT
    MARVOLT_MODEL(ToggleModel)
    MARVOLT_PROPERTY(bool, isOn, setIsOn, false)

public:
    using Node::Node;
};

class Dropdown : public Node {
    Q_OBJECT
    MARVOLT_MODEL(DropdownModel)
    MARVOLT_PROPERTY(QStringList, options, setOptions, {})
    MARVOLT_PROPERTY(int, value, setValue, 0)

public:
    using Node::Node;

    /// Replaces the entries and selects the first.
    void fill(const QStringList& entries);
    QString selected() const { return options().value(value()); }
};

} // namespace marvolt
