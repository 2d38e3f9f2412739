// The hundred cells with their ladders and snakes. Positions are in the units of the board's drawing, from
// its top left corner; cells are counted from 0 and labelled from 1.
#pragma once

#include "snakes/board/BoardCell.h"
#include "snakes/board/SnakeAndLadderController.h"

namespace marvolt::snakes {

class Board : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(SnakesBoardModel)
    Q_PROPERTY(QVariantList cellCentres READ cellCentres CONSTANT)
    Q_PROPERTY(QList<QObject*> pictures READ pictures CONSTANT)

public:
    static constexpr int rowCount = 10;
    static constexpr int columnCount = 10;
    static constexpr int home = rowCount * columnCount - 1;
    static constexpr double cellSize = 50.4;

    struct Path {
        std::vector<QPointF> points;
        /// The cell whose ladder or snake is used, if any.
        BoardCell* sndCell = nullptr;
        BoardCell* lastCell = nullptr;
    };

    explicit Board(Clock& clock);

    BoardCell& GetBoardCell(int index) { return waypoints.at(index); }
    /// From cell `position`, `number` cells on, and then up a ladder or down a snake. It must end on the
    /// board.
    Path GetPath(int position, int number);
    /// From the cell back to cell 0.
    std::vector<QPointF> GetZeroPath(int cIndex) const;
    QPointF GetStartPosition() const { return waypoints.front().position; }
    /// The cell that holds the point, or -1.
    int cellAt(QPointF point) const;

    QVariantList cellCentres() const;
    QList<QObject*> pictures() { return modelsOf(pictures_); }

    std::deque<BoardCell> waypoints;

private:
    void GenerateBoard();

    std::deque<SnakeAndLadderController> pictures_;
};

} // namespace marvolt::snakes
