// The curves that show where the die would take each token that is waiting for a tap.
#pragma once

#include "ludo/board/GameElements.h"
#include "ludo/seats/SeatList.h"

namespace marvolt {

/// One curve, in the board's layout units.
class CurvedLineRenderer : public Panel {
    Q_OBJECT
    MARVOLT_MODEL(CurvedLineRenderer)
    Q_PROPERTY(QVariantList points READ points NOTIFY pointsChanged)
    Q_PROPERTY(double lineWidth MEMBER lineWidth CONSTANT)

public:
    using Panel::Panel;

    /// Replaces `linePositions` by the smooth curve through them.
    void SetHint();
    /// The same, through the positions of its child nodes.
    void SetPositions();
    QVariantList points() const { return {linePositions.begin(), linePositions.end()}; }
    Q_SIGNAL void pointsChanged();

    const double lineSegmentSize = 0.18 * layout::worldUnit;
    const double lineWidth = 0.13 * layout::worldUnit;
    QList<QPointF> linePositions;
};

class HintManager : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(HintManager)
    /// Line i serves the i-th token of a hint.
    MARVOLT_WIDGETS(marvolt::CurvedLineRenderer, Lrs, 4)
    /// The seat and the die of the last hint.
    MARVOLT_PROPERTY(int, seat, setSeat, 0)
    MARVOLT_PROPERTY(int, die, setDie, 0)

public:
    HintManager(QObject* parent, const SeatList<GameElements>& game) : QObject(parent), game_(game) {}

    /// Draws a line on the path of seat `id` from each of these indexes that is not the yard.
    void ShowHint(int id, const std::vector<int>& Startpos, int DiceTotal);
    void ClearHint();

private:
    const SeatList<GameElements>& game_;
};

} // namespace marvolt
