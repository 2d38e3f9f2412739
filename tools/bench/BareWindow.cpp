// The yardstick: a Qt Quick window of the app's size with one line of text in it.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        R"(import QtQuick; Window { visible: true; width: 540; height: 960; Text { text: "Marvolt" } })");
    return QGuiApplication::exec();
}
