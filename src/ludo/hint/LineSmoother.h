// Turns a line of straight pieces into a smooth curve through the same points.
#pragma once

#include <QList>
#include <QPointF>

namespace marvolt::LineSmoother {

/// Keeps every point, and between two of them inserts others about `segmentSize` apart.
QList<QPointF> SmoothLine(const QList<QPointF>& inputPoints, double segmentSize);

} // namespace marvolt::LineSmoother
