/*
 * Trials that do their work either in a constructor or in a click handler, mostly reporting to the
 * app's log.
 */
#include "remnants/trials/Trials.h"

namespace marvolt::remnants {

TestPos::TestPos(App& app, const SceneObject& rect) {
    for (const QVector3D& point : {rect.worldPosition(), rect.localPosition})
        app.log.write(QString("(%1, %2, %3)").arg(point.x()).arg(point.y()).arg(point.z()));
}

void TestUIManager::OnClickBtnCreateRoom() {
    // The callbacks hold the log and not this object, so they don't depend on it still being there
    // when the room kit answers.
    kit_.CreateRoom(
        [&log = log_] { log.write("[TestUIManager] On Pre Execute!"); },
        [&log = log_](const QString& room) { log.write("[TestUIManager] On Post Execute! " + room); },
        [&log = log_](const QString& error) { log.write("[TestUIManager] On Network Error! " + error); });
}

void TestUIManager::OnClickBtnLeaveRoom() {
    kit_.LeaveRoom({}, [&log = log_] { log.write("[TestUIManager] Leave Room"); });
}

SortDemo::SortDemo(std::vector<SceneObject*> objects) : transforms(std::move(objects)) {
    // Stable, so objects with equal numbers keep their given order, as do those whose names count
    // as 0.
    std::ranges::stable_sort(transforms, {},
                             [](const SceneObject* object) { return object->objectName().toInt(); });
}

ArrayTes::ArrayTes(App& app, QString text) : data(std::move(text)) {
    app.log.write(data);
    const Json list = Json::parse(data.toUtf8());
    // Anything but a list stops here, with just the raw text logged.
    if (!list.isArray()) return;
    app.log.write(QString::number(list.items().size()));
    if (!list.items().empty()) app.log.write("Code     " + list.at(0)["Code"].textOr());
}

BackgroundTest::BackgroundTest(App& app) : Owner(app.clock) {
    listen(app.platform.lifecycle.focusChanged,
           [&app](bool focused) { app.log.write(focused ? "Exit True" : "Back False"); });
}

void PlanetTest::PlanetClick(int id) {
    // Planet and info panel get the same flag. An id outside the list, such as -1, hides them all.
    for (int i = 0; i < std::ssize(Planets); ++i)
        Planets[i].Planet3D->active = Planets[i].PlanetInfoUI->active = i == id;
}

} // namespace marvolt::remnants
