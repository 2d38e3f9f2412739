/*
 * Turns the state of a seat into widget changes. dress takes over a colour's look and dice
 * pictures, and the chip methods then show and find faces by those pictures. The constructor
 * dresses the panel, fills the hearts and hides the chips and the badge.
 */
#include "ludo/seats/PlayerUI.h"

namespace marvolt {

PlayerUI::PlayerUI(int place, QObject* parent) : QObject(parent) {
    dress(PlayerColor::of(place));
    SetLife(static_cast<int>(Health.size()));
    hideChips();
    LeftImage.setSprite(art("ludo/seat-out"));
    LeftImage.hide();
}

void PlayerUI::dress(const PlayerColor& theme) {
    setColour(theme.index);
    profilebg.setColor(theme.PlayerBG);
    Scorebg.setColor(theme.PlayerTimerBg);
    profilering.setColor(theme.PlayerRing);
    profileboard.setSprite(theme.PlayerBoard);
    DiceVal = theme.DiceVal;
    DiceAni = theme.DiceAni;
    DefaultDiceSprite = theme.DiceDefault;
    DiceImage.setSprite(theme.DiceDefault);
    txtPlayerName.setColor(theme.Playernamecolor);
}

void PlayerUI::showTimer() {
    Timertext.clear();
    Timertext.show();
}

void PlayerUI::SetLife(int id) {
    // SetLife(2) fills hearts 0 and 1; 0 or less empties them all.
    for (int k = 0; k < std::ssize(Health); ++k) Health[k].setSprite(k < id ? HealthOn : HealthOff);
}

void PlayerUI::showRank(int rank) {
    if (rank < 1 || rank > 3) return;
    LeftImage.setSprite(WinnerSprite(rank));
    LeftImage.setScale(1);
    LeftImage.show();
}

void PlayerUI::showChip(int chip, int face) {
    // A face outside the list gives an empty picture, while a chip outside 0 to 2 throws.
    imgDiceHistory.at(chip).setSprite(DiceVal.value(face - 1));
    imgDiceHistory.at(chip).show();
}

bool PlayerUI::hideChip(int face) {
    for (Image& chip : imgDiceHistory) {
        // The chip keeps no face, so its picture tells it. Of two sixes, one call hides just the
        // first.
        if (!chip.visible() || chip.sprite() != DiceVal.value(face - 1)) continue;
        chip.hide();
        return true;
    }
    return false;
}

void PlayerUI::hideChips() {
    for (Image& chip : imgDiceHistory) chip.hide();
}

} // namespace marvolt
