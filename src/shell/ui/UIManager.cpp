/*
 * Keeps one screen of a set current and lets others be shown or hidden beside it. A screen passes
 * its own requests on to the manager, which looks the target up by type.
 */
#include "shell/ui/UIManager.h"

#include <algorithm>

namespace marvolt::Brelwick::UI {

void UIScreen::ChangeUIScreen(ScreenType type) {
    uiManager->ChangeUIScreen(type);
}

void UIScreen::ShowUIScreen(ScreenType type) {
    uiManager->ShowUIScreen(type);
}

void UIScreen::HideUIScreen(ScreenType type) {
    uiManager->HideScreen(type);
}

UIScreen* UIScreen::GetScreen(ScreenType type) const {
    return uiManager->GetScreen(type);
}

UIManager::UIManager(ScreenType startScreen, std::vector<UIScreen*> screens) : uiScreens(std::move(screens)) {
    for (UIScreen* screen : uiScreens) {
        // Gives the screen its way back to the manager, which its forwarding methods use without a
        // null check.
        screen->Constructor(this);
        screen->setVisible(screen->screenType == startScreen);
        if (screen->visible()) lastVisibleScreen = screen;
    }
}

void UIManager::ChangeUIScreen(ScreenType screenType) {
    UIScreen* const next = GetScreen(screenType);
    if (!next) return;
    // Hiding comes first, so that changing to the screen that is already current leaves it shown.
    if (lastVisibleScreen) lastVisibleScreen->hide();
    lastVisibleScreen = next;
    next->show();
}

void UIManager::ShowUIScreen(ScreenType screenType) {
    if (UIScreen* const screen = GetScreen(screenType)) screen->show();
}

void UIManager::HideScreen(ScreenType screenType) {
    if (UIScreen* const screen = GetScreen(screenType)) screen->hide();
}

UIScreen* UIManager::GetScreen(ScreenType screenType) const {
    const auto found = std::ranges::find(uiScreens, screenType, &UIScreen::screenType);
    // Null for an unregistered type, which the callers above turn into doing nothing.
    return found == uiScreens.end() ? nullptr : *found;
}

} // namespace marvolt::Brelwick::UI
