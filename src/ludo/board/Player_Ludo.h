// One token: where it stands on its path, and how it is drawn, pulses and is tapped.
#pragma once

#include "engine/Widgets.h"
#include "ludo/board/BoardLayout.h"
#include "ludo/board/GridElement.h"
#include "ludo_rules/Path.h"

namespace marvolt {

/// Its position is always in the frame of the whole board. It takes taps while it is `interactable`.
class Player_Ludo : public Button, public Owner {
    Q_OBJECT
    MARVOLT_MODEL(LudoToken)
    Q_PROPERTY(int MyOwnID MEMBER MyOwnID CONSTANT)
    /// The seat that owns it.
    MARVOLT_PROPERTY(int, PlayerID, setPlayerID, 0)
    MARVOLT_PROPERTY(QSizeF, size, setSize, layout::tokenSize)
    /// It travels in the layer above the board.
    MARVOLT_PROPERTY(bool, onTopUI, setOnTopUI, false)
    /// How far to the side it is drawn while it takes taps, so that the tokens of a seat that lie on top of
    /// each other in a crowded cell are told apart without leaving the cell. 0 in a cell that is not crowded.
    MARVOLT_PROPERTY(double, aside, setAside, 0)
    MARVOLT_PROPERTY(bool, pulsing, setPulsing, false)
    /// Is added to its scale, in height only.
    MARVOLT_PROPERTY(double, stretch, setStretch, 0)
    /// Drawn over it, in the same box. It begins hidden.
    MARVOLT_WIDGET(marvolt::Image, face)

public:
    Player_Ludo(Clock& clock, QObject* parent, int place, int number);

    bool IsWalk(int val) const {
        return !IsFinished && rules::destination(IsActive ? Index : rules::yard, val);
    }

    /// Pulses and takes taps.
    void ActiveMe();
    void DeActiveMe();
    /// Only pulses.
    void ActivetOfOther();
    void DeActivetOfOther();
    void DisableToken() { setInteractable(false); }

    /// Sends it back to its place in the yard.
    void SetMeAsStart();
    /// Sets the resting scale, to which a pulse returns.
    void SetScale(double scale);
    /// From the middle of the cell that it is drawn on.
    void SetLocalPosition(QPointF position);

    /// Makes it a child of the cell, or of none. Neither the old cell nor the new one is laid out.
    void attachTo(GridElement* cell);
    GridElement* cell() const { return cell_; }
    /// The index of the cell of its path that lies at this position; -1 for none.
    Q_INVOKABLE int indexAt(double x, double y) const { return layout::indexAt(place_, {x, y}); }

    Q_SIGNAL void hopped();

    int Index = rules::yard;
    bool IsActive = false;
    bool IsFinished = false;
    const QPointF StartPos;
    /// Its number within the seat.
    const int MyOwnID;
    double currentScale = 1;
    QPointF currentPosition;

private:
    Routine pulse();

    const int place_;
    GridElement* cell_ = nullptr;
    RoutineHandle activate_Animation;
};

} // namespace marvolt
