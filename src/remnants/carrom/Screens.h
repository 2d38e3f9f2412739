// The small parts of a carrom scene: its flags, its main screen and a row of its score list.
#pragma once

#include "snakes/GameManager.h"

namespace marvolt::remnants::carrom {

struct Settings {
    explicit Settings(App& app) : isPracticeMode(app.service<snakes::SnL::GameManager>().IsPracticeMode) {}

    void Set_isPracticeMode(bool state) { isPracticeMode = state; }
    void Set_rePositionHUD(bool state) { rePositionHUD = state; }

    bool isPracticeMode;
    /// The top bar moves to the side of the player in turn.
    bool rePositionHUD = false;
};

class MainScreen {
public:
    explicit MainScreen(Scenes& scenes) : scenes_(scenes) {}

    void HideMainScreen() { MainScreenUI.hide(); }
    void ShowMainScreen() { MainScreenUI.show(); }
    void RestartGame() { scenes_.load(scenes_.activeNumber()); }

    Node MainScreenUI;
    Panel winLoseScreen;

private:
    Scenes& scenes_;
};

struct MenuManager {};

/// Finds its widgets among the children of its row; null where the row lacks one.
struct ScoreElement {
    explicit ScoreElement(const QObject& row)
        : UserName(row.findChild<Text*>("FirendName")),
          UserScore(row.findChild<Text*>("FirendScore")),
          UserImage(row.findChild<Image*>("FirendPic")) {}

    Text* UserName;
    Text* UserScore;
    Image* UserImage;
};

} // namespace marvolt::remnants::carrom
