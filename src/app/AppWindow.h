// The app's window. It also turns what a desktop does into what a phone would say.
#pragma once

#include <QQuickView>
#include <QSet>
#include <QTimer>

namespace marvolt {

class App;

class AppWindow final : public QQuickView {
public:
    explicit AppWindow(App& app);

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
    /// Hands freed memory back after the next frame.
    QMetaObject::Connection trimming_;
};

} // namespace marvolt
