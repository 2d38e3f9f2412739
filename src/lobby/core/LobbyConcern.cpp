/*
 * Gives the parts of the lobby their common sounds, slides and messages. Slides run as tweens on
 * the concern that asks for them.
 */
#include "lobby/core/LobbyConcern.h"

#include "engine/Tween.h"
#include "lobby/TitleScreen.h"

namespace marvolt {

LobbyConcern::LobbyConcern(TitleScreen& lobby)
    : Behaviour(lobby.clock()), lobby_(lobby), app_(lobby.app), api_(lobby.api) {}

void LobbyConcern::open(Node& panel) {
    tap();
    panel.show();
}

void LobbyConcern::close(Node& panel) {
    tap();
    panel.hide();
}

void LobbyConcern::slideX(Node& panel, double x) {
    tweenX(*this, panel, x, slideTime);
}

void LobbyConcern::slideY(Node& panel, double y, Seconds duration) {
    tweenY(*this, panel, y, duration);
}

// The overlay goes before the message, so callers need only return afterwards.
void LobbyConcern::reportUnusableReply() {
    hideLoading();
    notify(Constant::somethingWentWrong);
}

void LobbyConcern::openAddress(const QUrl& address) {
    if (!app_.platform.device.openAddress(address)) notify("No app on this device can open that.");
}

// Checks the link before the device sees it; openAddress() itself takes any scheme.
void LobbyConcern::openWebLink(const QString& link) {
    const QUrl address(link);
    isWebAddress(address) ? openAddress(address) : notify("That link is not available.");
}

} // namespace marvolt
