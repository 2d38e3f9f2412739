#include "ludo/hint/LineSmoother.h"

#include <QLineF>

namespace marvolt::LineSmoother {
namespace {

/// The slope between the point's neighbours; an end has only one, and takes itself for the other.
QPointF tangentAt(const QList<QPointF>& points, qsizetype i) {
    const qsizetype before = std::max<qsizetype>(i - 1, 0);
    const qsizetype after = std::min(i + 1, points.size() - 1);
    return (points[after] - points[before]) / static_cast<double>(after - before);
}

/// The cubic Hermite curve from point i to the next, at t from 0 to 1.
QPointF curveAt(const QList<QPointF>& points, qsizetype i, double t) {
    const double u = 1 - t;
    return u * u * ((1 + 2 * t) * points[i] + t * tangentAt(points, i)) +
           t * t * ((1 + 2 * u) * points[i + 1] - u * tangentAt(points, i + 1));
}

} // namespace

QList<QPointF> SmoothLine(const QList<QPointF>& inputPoints, double segmentSize) {
    QList<QPointF> smoothed;
    for (qsizetype i = 0; i < inputPoints.size(); ++i) {
        smoothed.append(inputPoints[i]);
        if (i + 1 == inputPoints.size()) break;
        const int pieces =
            static_cast<int>(QLineF(inputPoints[i], inputPoints[i + 1]).length() / segmentSize);
        for (int k = 1; k < pieces; ++k) smoothed.append(curveAt(inputPoints, i, 1.0 * k / pieces));
    }
    return smoothed;
}

} // namespace marvolt::LineSmoother
