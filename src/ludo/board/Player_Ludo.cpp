/*
 * Holds a token's resting position and scale, its membership of a cell, and the pulse that plays
 * on top of the scale. attachTo changes only the membership; SetGridChild then sets the rest
 * through SetLocalPosition and SetScale.
 */
#include "ludo/board/Player_Ludo.h"

#include "engine/Tween.h"

namespace marvolt {

Player_Ludo::Player_Ludo(Clock& clock, QObject* parent, int place, int number)
    : Button(parent),
      Owner(clock),
      StartPos(layout::yardSpot(place, number)),
      MyOwnID(number),
      place_(place) {
    setPlayerID(place);
    setPosition(StartPos);
    DisableToken();
    face.hide();
}

void Player_Ludo::ActiveMe() {
    setInteractable(true);
    ActivetOfOther();
}

void Player_Ludo::DeActiveMe() {
    DisableToken();
    DeActivetOfOther();
}

void Player_Ludo::ActivetOfOther() {
    setPulsing(true);
    restart(activate_Animation, pulse());
}

void Player_Ludo::DeActivetOfOther() {
    setPulsing(false);
    activate_Animation.stop();
    // The stopped pulse leaves the scale wherever it had got to.
    setScale(currentScale);
}

void Player_Ludo::SetMeAsStart() {
    // This takes it off the cell's children only; the Players list of that cell is left to the
    // caller.
    attachTo(nullptr);
    tweenPosition(*this, *this, StartPos, 0.1);
    SetScale(1);
    Index = rules::yard;
    IsActive = false;
}

void Player_Ludo::SetScale(double scale) {
    // A tween still under way would overwrite the new scale at its next step.
    tweens.scale.stop();
    currentScale = scale;
    setScale(scale);
}

void Player_Ludo::SetLocalPosition(QPointF position) {
    tweens.x.stop();
    tweens.y.stop();
    currentPosition = position;
    // With a cell at (72, 0), an offset of (-17, 2) gives (55, 2). Without a cell the offset
    // counts from the yard spot.
    setPosition(position + (cell_ ? cell_->position : StartPos));
}

void Player_Ludo::attachTo(GridElement* cell) {
    setOnTopUI(false);
    // Staying on the same cell keeps the token's turn in children, and with it its spot in the
    // layout.
    if (cell == cell_) return;
    if (cell_) std::erase(cell_->children, this);
    if (cell) cell->children.push_back(this);
    cell_ = cell;
    setAside(0);
}

Routine Player_Ludo::pulse() {
    constexpr double animationSpeed = 3;
    constexpr double growth = 0.2;
    while (true) {
        // Swings between the resting scale and 0.2 above it, so 0.82 rises to 1.02. The phase
        // comes from the clock, so tokens that share one pulse in step.
        setScale(currentScale + growth * pingPong(clock().now() * animationSpeed, 1));
        co_await nextFrame();
    }
}

} // namespace marvolt
