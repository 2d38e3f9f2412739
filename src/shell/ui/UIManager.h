// Switches among the full-screen panels of one scene. It keeps no history.
#pragma once

#include "engine/Widgets.h"

#include <QVariantMap>

namespace marvolt::Brelwick::UI {

enum class ScreenType { None, JoinRoom, CreateRoom, Splash, CreateJoinRoom, Home, PlayOnline, GameType };

class UIManager;

class UIScreen : public Panel {
public:
    UIScreen(ScreenType type, QObject* parent, const QString& name) : Panel(parent, name), screenType(type) {}

    void Constructor(UIManager* manager) { uiManager = manager; }
    void ChangeUIScreen(ScreenType type);
    void ShowUIScreen(ScreenType type);
    void HideUIScreen(ScreenType type);
    UIScreen* GetScreen(ScreenType type) const;

    const ScreenType screenType;
    UIManager* uiManager = nullptr;
};

/// Marks a button with the screen that it leads to.
struct ScreenButton {
    ScreenType screenToType = ScreenType::None;
};

class UIManager {
public:
    /// Registers the screens, and shows only those of the start type.
    UIManager(ScreenType startScreen, std::vector<UIScreen*> screens);
    UIManager(const UIManager&) = delete;

    /// Hides the current screen, and makes this one current.
    void ChangeUIScreen(ScreenType screenType);
    /// Shows a screen on top; the current one stays shown and current.
    void ShowUIScreen(ScreenType screenType);
    void HideScreen(ScreenType screenType);
    /// The first screen of the type, or null.
    UIScreen* GetScreen(ScreenType screenType) const;
    void CheckForTargetScreen() { TargetScreen = ScreenType::None; }

    const std::vector<UIScreen*> uiScreens;
    UIScreen* lastVisibleScreen = nullptr;
    ScreenType TargetScreen = ScreenType::None;
    QVariantMap session;
};

} // namespace marvolt::Brelwick::UI
