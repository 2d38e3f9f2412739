/*
 * Reads commands from standard input, plays them on the window as mouse and key events or looks up
 * what it shows, and prints one line per command that starts with ok or error. A single coroutine
 * takes the commands strictly in turn. Its waits are co_awaited, which lets the event loop run the
 * app between two looks. Blank lines get no answer, and the end of the input ends the event loop.
 */
#include "drive/Driver.h"

#include "drive/Screen.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <cstdio>

#include <unistd.h>

namespace marvolt::drive {
namespace {

// Each wait has its own deadline: type may start a tap just before its 15 seconds are over, so a
// command can take nearly 30 seconds to fail.
constexpr Seconds patience = 15;
constexpr Seconds glance = 0.04;
constexpr auto ok = "ok";

QString error(const QString& reason) {
    return "error " + reason;
}

} // namespace

Driver::Driver(QQuickWindow& window) : window_(window), input_(STDIN_FILENO, QSocketNotifier::Read) {
    input_.setEnabled(false);
    QObject::connect(&input_, &QSocketNotifier::activated, [this] {
        // The notifier would fire again and again while input is waiting unread, so it stays off
        // until nextLine asks for more.
        input_.setEnabled(false);
        inputReady_.raise();
    });
    owner_.start(serve());
}

Routine Driver::serve() {
    co_await seconds(glance);
    while (const auto line = co_await nextLine()) {
        if (line->isEmpty()) continue;
        QString answer = co_await perform(*line);
        std::puts(qUtf8Printable(answer.replace('\n', ' ')));
        // Output to a pipe is buffered in blocks; without the flush the caller would wait for an
        // answer that is still held here.
        std::fflush(stdout);
    }
    QCoreApplication::exit();
}

Task<std::optional<QString>> Driver::nextLine() {
    while (!unread_.contains('\n')) {
        input_.setEnabled(true);
        co_await next(inputReady_);
        std::array<char, 4096> chunk{};
        const ssize_t count = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        // A read of 0 bytes is the end of the input. If a last line without a newline is left, it
        // gets one and is served; the next call reads 0 again with nothing left and returns
        // nullopt.
        if (count <= 0 && unread_.isEmpty()) co_return std::nullopt;
        unread_ += count > 0 ? QByteArray(chunk.data(), count) : "\n";
    }
    const QByteArray line = unread_.first(unread_.indexOf('\n') + 1);
    unread_.remove(0, line.size());
    co_return QString::fromUtf8(line).trimmed();
}

// The line is taken by value because the coroutine must own it across suspensions. For "type field
// two words", name is "field" and text is "two words", so a name given to type or pick cannot
// contain a space, while tap takes the whole rest.
Task<QString> Driver::perform(QString line) {
    const QString command = line.section(' ', 0, 0);
    const QString rest = line.section(' ', 1);
    const QString name = rest.section(' ', 0, 0);
    const QString text = rest.section(' ', 1);

    if (command == "tap" && !rest.isEmpty()) co_return co_await tap(rest);
    if (command == "type" && !rest.isEmpty()) co_return co_await type(name, text);
    if (command == "pick" && !text.isEmpty()) co_return co_await pick(name, text);
    if (command == "see" && !rest.isEmpty()) co_return co_await see(rest);
    if (command == "read" && !rest.isEmpty()) co_return read(rest);
    if (command == "where" && !rest.isEmpty()) co_return where(rest);
    if (command == "lines" && !rest.isEmpty()) co_return lines(rest);
    if (command == "shot" && !rest.isEmpty()) co_return shoot(rest);
    if (command == "sleep") co_return co_await sleep(rest);
    if (line == "voice") co_return co_await voice();
    if (line == "list") co_return (QStringList(ok) + Screen(window_).names()).join(' ');

    if (line == "key back")
        QTest::keyClick(&window_, Qt::Key_Escape);
    else if (line == "away")
        window_.hide();
    else if (line == "return")
        window_.show();
    else
        co_return error("not a command: " + line);
    co_return co_await sleep(QString::number(glance));
}

Task<QString> Driver::tap(QString name) {
    // Only once it stands still, since a control on a sliding panel would be missed.
    std::optional<QPoint> before;
    for (const Seconds deadline = clock_.now() + patience; clock_.now() < deadline;) {
        const auto point = window_.isVisible() ? Screen(window_).reach(name) : std::nullopt;
        // Two looks in a row must agree within 4 pixels, across and down added: from (100, 50) to
        // (102, 51) is 3 and clicks, while a move of 10 goes on waiting.
        const bool steady = point && before && (*point - *before).manhattanLength() <= 4;
        if (steady) QTest::mouseClick(&window_, Qt::LeftButton, {}, *point);
        co_await seconds(glance);
        if (steady) co_return ok;
        before = point;
    }
    co_return error(name + (Screen(window_).find(name) ? " is disabled or covered" : " is not on screen"));
}

Task<QString> Driver::type(QString name, QString text) {
    const auto hasKeyboard = [&] {
        return window_.activeFocusItem() && window_.activeFocusItem()->objectName() == name;
    };
    // Another window on the same display may take the keyboard at any moment, and on a busy machine a tap
    // can land while something passes over the field.
    bool hadWindow = false;
    for (const Seconds deadline = clock_.now() + patience; clock_.now() < deadline;) {
        window_.requestActivate();
        if (const QString answer = co_await tap(name); answer != ok) co_return answer;
        // Keys that reach a window after it has lost the keyboard are lost, so typing starts over.
        if (hasKeyboard() && pressKeys(text) && hasKeyboard()) co_return ok;
        hadWindow = hadWindow || window_.isActive();
        co_await seconds(QRandomGenerator::global()->bounded(0.3));
    }
    co_return error(hadWindow ? name + " takes no text" : QString("the window does not get the keyboard"));
}

bool Driver::pressKeys(const QString& text) {
    // Empties the field first, since an earlier attempt may have broken off halfway and left part
    // of the text.
    QTest::keyClick(&window_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window_, Qt::Key_Backspace);
    for (const char32_t code : text.toUcs4()) {
        if (!window_.isActive()) return false;
        const Qt::Key key = code < 0x7f ? QTest::asciiToKey(static_cast<char>(code)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &window_, key, QString::fromUcs4(&code, 1), Qt::NoModifier);
    }
    return window_.isActive();
}

Task<QString> Driver::pick(QString name, QString text) {
    if (const QString answer = co_await tap(name); answer != ok) co_return answer;
    if (co_await tap(name + ':' + text) == ok) co_return ok;
    // Closes the list that the first tap opened, so that it does not cover the window for the next
    // command.
    QTest::keyClick(&window_, Qt::Key_Escape);
    co_return error(name + " has no entry " + text);
}

Task<QString> Driver::see(QString text) {
    for (const Seconds deadline = clock_.now() + patience; clock_.now() < deadline;
         co_await seconds(glance)) {
        if (Screen(window_).showsText(text)) co_return ok;
    }
    co_return error("no text on screen contains " + text);
}

Task<QString> Driver::sleep(QString duration) {
    bool isNumber = false;
    const Seconds length = duration.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(length) || length < 0) co_return error("sleep takes a number of seconds");
    co_await seconds(length);
    co_return ok;
}

Task<QString> Driver::voice() {
    QAccessible::setActive(true);
    window_.update();
    co_await seconds(0.5);
    QStringList names;
    QList<QAccessibleInterface*> around{QAccessible::queryAccessibleInterface(&window_)};
    while (!around.isEmpty()) {
        QAccessibleInterface* const next = around.takeFirst();
        // Skipping an invisible element skips what lies under it too, since its children are not
        // queued.
        if (!next || next->state().invisible) continue;
        if (next->role() == QAccessible::Button) names.append(next->text(QAccessible::Name));
        for (int i = 0; i < next->childCount(); ++i) around.append(next->child(i));
    }
    co_return QString(ok) + ' ' + names.join('|');
}

QString Driver::read(const QString& name) {
    const QQuickItem* const item = Screen(window_).find(name);
    return item ? (ok + (' ' + Screen::textOf(*item))).trimmed() : error(name + " is not on screen");
}

QString Driver::where(const QString& name) {
    const QQuickItem* const item = Screen(window_).find(name);
    if (!item) return error(name + " is not on screen");
    const QRectF area = item->mapRectToScene({0, 0, item->width(), item->height()});
    return QString("%1 %2 %3 %4 %5").arg(ok).arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

QString Driver::lines(const QString& name) {
    QQuickItem* const item = Screen(window_).find(name);
    if (!item) return error(name + " is not on screen");
    int most = 0;
    QList<QQuickItem*> around{item};
    while (!around.isEmpty()) {
        QQuickItem* const next = around.takeFirst();
        // An item without a lineCount property yields 0, so a panel with texts of 1 and 3 lines
        // gives "ok 3".
        if (next->isVisible()) most = std::max(most, next->property("lineCount").toInt());
        around += next->childItems();
    }
    return QString("%1 %2").arg(ok).arg(most);
}

QString Driver::shoot(const QString& file) {
    // The format is named outright, so the file's name needs no matching extension.
    return window_.grabWindow().save(file, "png") ? ok : error(file + " cannot be written");
}

} // namespace marvolt::drive
