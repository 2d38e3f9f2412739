/*
 * Runs the locked minute of a resend button as a coroutine on the owner. Starting again goes
 * through the same handle, so one countdown at a time writes the caption.
 */
#include "lobby/account/ResendCountdown.h"

namespace marvolt {
namespace {

constexpr int minute = 60;
constexpr auto caption = "RESEND";

} // namespace

ResendCountdown::ResendCountdown(Owner& owner, Button& button) : owner_(owner), button_(button) {
    button.setText(caption);
}

void ResendCountdown::start() {
    owner_.restart(counting_, count());
}

void ResendCountdown::lockInAMinute() {
    owner_.after(minute, [this] { button_.setInteractable(false); });
}

Routine ResendCountdown::count() {
    button_.setText(caption);
    button_.setInteractable(false);
    // The wait comes before the text: 60 appears after one second.
    for (int left = minute; left > 0; --left) {
        co_await seconds(1);
        button_.setText(QString("%1 (%2)").arg(caption).arg(left));
    }
    button_.setText(caption);
    button_.setInteractable(true);
}

} // namespace marvolt
