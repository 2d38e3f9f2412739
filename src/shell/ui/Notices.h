// The small ways of telling the player something: a spinner, a plain dialog and two kinds of toast.
#pragma once

#include "engine/Scenes.h"
#include "engine/Widgets.h"
#include "platform/NativeToast.h"

namespace marvolt {

/// A panel with a message, which goes away with the active scene.
class SceneNotice : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    MARVOLT_WIDGET(marvolt::Panel, panel)
    MARVOLT_WIDGET(marvolt::Text, messageText)

public:
    explicit SceneNotice(Scenes& scenes) : Behaviour(scenes.clock()) {
        listen(scenes.leaving, [this] { panel.hide(); });
    }

    void Show(const QString& message) {
        panel.show();
        messageText.setText(message);
    }
};

/// A spinner without a watchdog.
class LoaderUI : public SceneNotice {
    Q_OBJECT
    MARVOLT_MODEL(LoaderUI)

public:
    using SceneNotice::SceneNotice;
    void Hide() { panel.hide(); }
};

class UIDialog : public SceneNotice {
    Q_OBJECT
    MARVOLT_MODEL(UIDialog)

public:
    using SceneNotice::SceneNotice;
    Q_INVOKABLE void Dismiss() { panel.hide(); }
};

/// The bridge to the system's short notice.
class ToastMessage {
public:
    explicit ToastMessage(NativeToast& native) : native_(native) {}

    /// The bridge needs no preparing; this is for callers that want it to exist early.
    void Init() {}
    void showToastOnUiThread(const QString& msg) { native_.show(msg); }

private:
    NativeToast& native_;
};

/// A panel of a scene that shows its own content for a while.
class Toast : public Behaviour {
public:
    using Behaviour::Behaviour;

    void ShowToast(const QString& /*message*/) {
        toast.show();
        after(aliveTime, [this] { HideToast(); });
    }

    void HideToast() { toast.hide(); }

    Panel toast{this, "toast"};
    Seconds aliveTime = 2;
};

} // namespace marvolt
