/*
 * Lays out one button per die, places the bubble over the token and shifts the row sideways where
 * it would leave the screen. A tap raises `chosen` with the value and does not close the bubble.
 */
#include "ludo/table/ValueChooser.h"

namespace marvolt {
namespace {

constexpr double buttonPitch = 132;
constexpr double padding = 28;
/// The handles lie this far outside the container, so that it never touches the screen's edge.
constexpr double clearance = 12;

} // namespace

void ValueChooser::open(const Player_Ludo& token, const std::vector<int>& dice) {
    close();
    // Dice beyond the three buttons are not offered. With fewer dice, the spare buttons stay
    // hidden from `close`.
    const std::size_t count = std::min(dice.size(), dbuttons.size());
    for (std::size_t i = 0; i < count; ++i) {
        Button& button = dbuttons[i];
        button.setText(QString::number(dice[i]));
        button.setInteractable(token.IsWalk(dice[i]));
        button.onClick = [this, value = dice[i]] { chosen.raise(value); };
        button.show();
    }
    // Two dice give 2 * 132 + 28 = 292. Width and panel position must be set before the
    // adjustment, which computes the handles from them.
    setContainerWidth(static_cast<double>(count) * buttonPitch + padding);
    ValueSelectionPanel.setPosition(token.position() + QPointF(0, panelRaise));
    AdjustValueContainerPopup();
    ValueSelectionPanel.show();
}

void ValueChooser::close() {
    for (Button& button : dbuttons) button.hide();
    ValueSelectionPanel.hide();
}

void ValueChooser::AdjustValueContainerPopup() {
    Node& container = valueSelectionContainer;
    // Starting from the middle keeps shifts of earlier openings from adding up. A left handle 20
    // units off the screen moves the row 20 to the right.
    container.setPosition({0, containerRaise});
    if (leftHandle() < minScreenX) container.setX(container.x() + minScreenX - leftHandle());
    if (rightHandle() > maxScreenX) container.setX(container.x() + maxScreenX - rightHandle());
}

double ValueChooser::leftHandle() const {
    return ValueSelectionPanel.x() + valueSelectionContainer.x() - containerWidth() / 2 - clearance;
}

double ValueChooser::rightHandle() const {
    return leftHandle() + containerWidth() + 2 * clearance;
}

} // namespace marvolt
