/*
 * Animates a seat's die: punch starts the swelling and returns without waiting for it, while
 * tumble is a routine to wait for and ends on the face passed in.
 */
#include "ludo/table/DiceRoller.h"

#include "engine/Tween.h"
#include "ludo/table/LudoTable.h"
#include "shell/App.h"

namespace marvolt {
namespace {

Routine swellAndSettle(Node& node, Seconds duration) {
    // As t runs from 0 to 1 the scale doubles, then returns to 1; of 0.75 seconds, 0.25 go up and
    // 0.5 down.
    co_await tween(duration / 3, [&node](double t) { node.setScale(1 + t); });
    co_await tween(duration * 2 / 3, [&node](double t) { node.setScale(2 - t); });
}

} // namespace

void DiceRoller::punch(int seat, Seconds duration) {
    Button& dice = table_.Game[seat].Dice;
    table_.restart(dice.tweens.scale, swellAndSettle(dice, duration));
    table_.app.sound.PlayDiceSound();
}

Routine DiceRoller::tumble(int seat, int face, Seconds yieldDelay, int frames) {
    Button& dice = table_.Game[seat].Dice;
    const PlayerUI& panel = table_.UIPlayer[seat];
    for (int frame = 0; frame < frames; ++frame) {
        dice.setSprite(table_.app.random.pick(panel.DiceAni));
        co_await seconds(yieldDelay);
    }
    // The random frames have no bearing on the result. A face with no picture shows the die at
    // rest.
    dice.setSprite(panel.DiceVal.value(face - 1, panel.DefaultDiceSprite));
}

} // namespace marvolt
