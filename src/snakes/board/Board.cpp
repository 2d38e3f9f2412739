/*
 * Lays out a ten by ten board whose rows run in alternating directions, and links ladder and snake
 * cells to their ends. The constructor builds the cells first, then the links and drawings that
 * point into them. Path and hit queries afterwards read the finished cells.
 */
#include "snakes/board/Board.h"

namespace marvolt::snakes {
namespace {

/// Between two labels. A ladder leads up and a snake down; each has a drawing named after its ends, whose
/// view box is `area`.
struct Shortcut {
    int from;
    int to;
    QRectF area;
};

// No shortcut ends where another begins, so a move follows at most one.
constexpr std::array<Shortcut, 12> shortcuts{{
    {3, 24, {117, 372, 80, 127}},
    {8, 31, {369, 321, 130, 179}},
    {35, 65, {217, 172, 83, 173}},
    {40, 62, {16, 172, 81, 174}},
    {70, 92, {419, 21, 82, 172}},
    {77, 96, {167, 20, 81, 126}},
    {26, 7, {254, 358, 97, 143}},
    {44, 20, {17, 255, 191, 195}},
    {54, 28, {304, 202, 103, 198}},
    {73, 50, {355, 106, 143, 194}},
    {94, 66, {269, 3, 92, 196}},
    {99, 58, {54, 4, 99, 246}},
}};

} // namespace

Board::Board(Clock& clock) {
    GenerateBoard();
    for (const auto& [from, to, area] : shortcuts) {
        BoardCell& cell = GetBoardCell(from - 1);
        cell.hasLadder = to > from;
        cell.hasSnake = to < from;
        // Cells and drawings are kept by pointer, which works because a deque does not move its
        // elements when it grows at the end.
        cell.ladderEndPosition = &GetBoardCell(to - 1);

        const QString name = QString("%1-%2-%3").arg(cell.hasLadder ? "ladder" : "snake").arg(from).arg(to);
        // True, for instance, for the ladder from 35 to 65, which goes from column 5 to column 4.
        const bool leansLeft = cell.hasLadder && cell.ladderEndPosition->position.x() < cell.position.x();
        cell.snlObject = &pictures_.emplace_back(clock, name, area, leansLeft);
    }
}

void Board::GenerateBoard() {
    for (int index = 0; index <= home; ++index) {
        const int row = index / columnCount;
        const int along = index % columnCount;
        // Odd rows run backwards: index 12 is row 1, 2 along, so column 7, and its centre is (7.5,
        // 8.5) cells, or (378, 428.4).
        const int column = row % 2 == 0 ? along : columnCount - 1 - along;
        waypoints.emplace_back(index, QPointF(column + 0.5, rowCount - row - 0.5) * cellSize);
    }
}

Board::Path Board::GetPath(int position, int number) {
    // A move past the last cell throws here, as the lookup is range-checked.
    Path path{.points = {}, .lastCell = &GetBoardCell(position + number)};
    for (int step = 1; step <= number; ++step) path.points.push_back(GetBoardCell(position + step).position);
    if (BoardCell* const end = path.lastCell->ladderEndPosition) {
        // The cell stepped on moves to sndCell as the end takes its place. From cell 0 with a 2,
        // the points are cells 1, 2 and 23, sndCell is 2 and lastCell is 23.
        path.sndCell = std::exchange(path.lastCell, end);
        path.points.push_back(end->position);
    }
    return path;
}

std::vector<QPointF> Board::GetZeroPath(int cIndex) const {
    std::vector<QPointF> points;
    for (int index = cIndex; index >= 0; --index) points.push_back(waypoints.at(index).position);
    return points;
}

int Board::cellAt(QPointF point) const {
    const auto found = std::ranges::find_if(waypoints, [point](const BoardCell& cell) {
        const QPointF away = point - cell.position;
        // The small tolerance absorbs rounding at the edges; a point on a shared edge goes to the
        // lower index.
        return std::max(std::abs(away.x()), std::abs(away.y())) <= cellSize / 2 + 1e-6;
    });
    return found == waypoints.end() ? -1 : found->index;
}

QVariantList Board::cellCentres() const {
    QVariantList centres;
    for (const BoardCell& cell : waypoints) centres.append(cell.position);
    return centres;
}

} // namespace marvolt::snakes
