/*
 * Shows a message with a list of actions that OK runs before the box closes, while the close
 * button only hides it.
 */
#include "shell/ui/WarningScreen.h"

namespace marvolt {

WarningScreen::WarningScreen(Scenes& scenes, SoundManager& sound) : Behaviour(scenes.clock()), sound_(sound) {
    listen(scenes.leaving, [this] {
        actions_.clear();
        // Undoes what Show_Email did in the scene now ending.
        closeButton.show();
        Hide();
    });
}

void WarningScreen::Show(const QString& warningMessage, Actions actions) {
    title.hide();
    warningText.setText(warningMessage);
    actions_ = std::move(actions);
    canvas.show();
}

void WarningScreen::Show(const QString& title, const QString& message, Actions actions) {
    // Must come before the title is set, because this overload hides it.
    Show(message, std::move(actions));
    this->title.setText(title);
    this->title.show();
}

void WarningScreen::Show_Email(const QString& warningMessage, Actions actions) {
    closeButton.hide();
    Show(warningMessage, std::move(actions));
}

void WarningScreen::OnOkButtonClick() {
    sound_.PlayTapSound();
    // The list is emptied before the first action runs, so an action that calls Show cannot change
    // the list being walked.
    for (const auto& action : std::exchange(actions_, {})) action();
    Hide();
}

void WarningScreen::OnCloseButtonClick() {
    sound_.PlayTapSound();
    Hide();
}

} // namespace marvolt
