// The app's window. It also turns what a desktop does into what a phone would say.
#pragma once

#include <QAccessible>
#include <QQuickView>
#include <QSet>
#include <QTimer>

namespace marvolt {

class App;

class AppWindow final : public QQuickView, public QAccessible::ActivationObserver {
public:
    explicit AppWindow(App& app);
    ~AppWindow() override;

    void accessibilityActiveChanged(bool active) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void moveFocus(bool forward);
    void letGoOfCaches();

    App& app_;
    /// Keys that are down, and that no control has used.
    QSet<int> unusedKeys_;
    /// Runs once scene changes have stopped for a while.
    QTimer settled_;
    bool screenReader_ = QAccessible::isActive();
    /// Runs a little after a frame while a screen reader listens, to hide from it what is covered.
    QTimer coverCheck_;
    /// Hands freed memory back after the next frame.
    QMetaObject::Connection trimming_;
};

} // namespace marvolt
