// The message box of the active scene.
#pragma once

#include "engine/Scenes.h"
#include "engine/Widgets.h"
#include "shell/sound/SoundManager.h"

namespace marvolt {

class WarningScreen : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(WarningScreen)
    MARVOLT_WIDGET(marvolt::Panel, canvas)
    MARVOLT_WIDGET(marvolt::Text, title)
    MARVOLT_WIDGET(marvolt::Text, warningText)
    MARVOLT_WIDGET(marvolt::Node, closeButton)

public:
    /// What OK runs, in order. They are forgotten when the scene ends, so they may use it freely.
    using Actions = std::vector<std::function<void()>>;

    WarningScreen(Scenes& scenes, SoundManager& sound);

    void Show(const QString& warningMessage, Actions actions = {});
    void Show(const QString& title, const QString& message, Actions actions = {});
    /// Also takes the close button away, for the rest of the scene.
    void Show_Email(const QString& warningMessage, Actions actions);
    void Hide() { canvas.hide(); }

    Q_INVOKABLE void OnOkButtonClick();
    Q_INVOKABLE void OnCloseButtonClick();

private:
    SoundManager& sound_;
    Actions actions_;
};

} // namespace marvolt
