// The base of the small classes that make up the lobby, with the gestures that they all share.
#pragma once

#include "engine/Widgets.h"
#include "shell/App.h"

namespace marvolt {

class LobbyApi;
class TitleScreen;

class LobbyConcern : public Behaviour {
public:
    explicit LobbyConcern(TitleScreen& lobby);

protected:
    static constexpr Seconds slideTime = 0.5;

    void tap() { app_.sound.PlayTapSound(); }
    // The tap sound, and then the panel.
    void open(Node& panel);
    void close(Node& panel);

    void slideX(Node& panel, double x);
    void slideY(Node& panel, double y, Seconds duration = slideTime);

    void showLoading() { app_.hud.ShowHud("Loading..."); }
    void hideLoading() { app_.hud.HudHide(); }
    void notify(const QString& text) { app_.toast.showToastOnUiThread(text); }
    /// Ends a flow whose reply claims success but cannot be used.
    void reportUnusableReply();

    /// Says so when the system has nothing to open it with.
    void openAddress(const QUrl& address);
    /// For a link that a server gave: nothing but http(s) is opened.
    void openWebLink(const QString& link);

    TitleScreen& lobby_;
    App& app_;
    LobbyApi& api_;
    GameDefaults& defaults_ = app_.defaults;
};

} // namespace marvolt
