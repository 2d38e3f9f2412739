// A row of cards, paged through by two buttons, with a dot for each.
#pragma once

#include "engine/Widgets.h"
#include "shell/sound/SoundManager.h"

namespace marvolt {

// Holds a row of cards, their dots and the index of the card on show. Next brings a card in from
// the right and sends the old one left, previous does the reverse, and both are one call to page()
// with the sides exchanged.
class SwipeMenu : public Behaviour {
public:
    struct Look {
        QPointF PosLeft, PosCenter, PosRight;
        QUrl spriteEnable, spriteDisable;
        QUrl SpriteActiveDots, SpriteDeactiveDots;
    };

    SwipeMenu(Clock& clock, SoundManager& sound, int cardCount, Look look);

    void Action_Next() { page(1, look_.PosRight, look_.PosLeft); }
    void Action_Prv() { page(-1, look_.PosLeft, look_.PosRight); }

    std::deque<Node> Cards;
    std::deque<Image> Dots;
    Button NextButton{this, "Action_Next"};
    Button PrvButton{this, "Action_Prv"};
    int currentIndex1 = 0;

private:
    void page(int step, QPointF entrance, QPointF exit);
    void showButtonState();
    // Paging does not wrap: with three cards only 0 to 2 pass, so both ends stop.
    bool hasCard(int index) const { return index >= 0 && index < std::ssize(Cards); }

    SoundManager& sound_;
    const Look look_;
};

} // namespace marvolt
