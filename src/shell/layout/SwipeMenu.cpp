/*
 * Slides one card out while its neighbour comes in, and keeps the buttons and dots in step with
 * the current index. Both buttons go through page(), which ends in showButtonState(), where the
 * look is worked out afresh from the index.
 */
#include "shell/layout/SwipeMenu.h"

#include "engine/Tween.h"

namespace marvolt {

SwipeMenu::SwipeMenu(Clock& clock, SoundManager& sound, int cardCount, Look look)
    : Behaviour(clock),
      Cards(makeWidgets<Node>(this, "Cards", cardCount)),
      Dots(makeWidgets<Image>(this, "Dots", cardCount)),
      sound_(sound),
      look_(std::move(look)) {
    for (int i = 0; i < cardCount; ++i) Cards[i].setPosition(i == 0 ? look_.PosCenter : look_.PosRight);
    NextButton.onClick = [this] { Action_Next(); };
    PrvButton.onClick = [this] { Action_Prv(); };
    showButtonState();
}

void SwipeMenu::page(int step, QPointF entrance, QPointF exit) {
    constexpr Seconds slideTime = 0.5;
    // With three cards and index 2, a step of 1 ends here, before any movement or sound.
    if (!hasCard(currentIndex1 + step)) return;

    // The outgoing card must be tweened before the index moves, since both cards are found through
    // it.
    tweenPosition(*this, Cards[currentIndex1], exit, slideTime);
    currentIndex1 += step;
    Cards[currentIndex1].setPosition(entrance);
    tweenPosition(*this, Cards[currentIndex1], look_.PosCenter, slideTime);
    showButtonState();
    sound_.PlayTapSound();
}

void SwipeMenu::showButtonState() {
    for (const auto& [button, step] : {std::pair(&PrvButton, -1), std::pair(&NextButton, 1)}) {
        button->setInteractable(hasCard(currentIndex1 + step));
        button->setSprite(button->interactable() ? look_.spriteEnable : look_.spriteDisable);
    }
    for (int i = 0; i < std::ssize(Dots); ++i)
        Dots[i].setSprite(i == currentIndex1 ? look_.SpriteActiveDots : look_.SpriteDeactiveDots);
}

} // namespace marvolt
