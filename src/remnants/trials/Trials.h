// Small behaviours with which developers try things out. Those that act at a scene's start do so when made.
#pragma once

#include "remnants/SceneObject.h"
#include "snakes/room/RoomHelper.h"

namespace marvolt::remnants {

struct Test {};
struct Standlone {};

/// Logs where a rectangle is.
struct TestPos {
    TestPos(App& app, const SceneObject& rect);
};

/// Two buttons for the room kit.
class TestUIManager {
public:
    TestUIManager(App& app, snakes::RoomHelper& kit) : log_(app.log), kit_(kit) {}

    void OnClickBtnCreateRoom();
    void OnClickBtnLeaveRoom();

private:
    const DiagnosticLog& log_;
    snakes::RoomHelper& kit_;
};

/// Orders objects by the number that their names spell. A name that spells none counts as 0.
struct SortDemo {
    explicit SortDemo(std::vector<SceneObject*> objects);

    std::vector<SceneObject*> transforms;
};

struct RTOBJ {
    QString Code, Name, size, Company, Description1, Description2, Price, Type;
};

/// Logs what a JSON list of objects holds.
struct ArrayTes {
    ArrayTes(App& app, QString text);

    QString data;
    std::vector<int> Wins;
    RTOBJ root;
};

/// Logs each change of focus.
struct BackgroundTest : Owner {
    explicit BackgroundTest(App& app);
};

struct Planet {
    SceneObject* Planet3D;
    SceneObject* PlanetInfoUI;
};

struct PlanetTest {
    /// Shows this planet and hides the others.
    void PlanetClick(int id);

    std::vector<Planet> Planets;
};

} // namespace marvolt::remnants
