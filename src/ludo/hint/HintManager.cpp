/*
 * Collects the cells between a token and its landing place and lets SmoothLine bend them into a
 * curve.
 */
#include "ludo/hint/HintManager.h"

#include "ludo/hint/LineSmoother.h"

namespace marvolt {

void CurvedLineRenderer::SetHint() {
    // The result replaces the input, so the corner points have to be filled in anew before each
    // call.
    linePositions = LineSmoother::SmoothLine(linePositions, lineSegmentSize);
    Q_EMIT pointsChanged();
}

void CurvedLineRenderer::SetPositions() {
    linePositions.clear();
    for (const Node* child : findChildren<Node*>(Qt::FindDirectChildrenOnly))
        linePositions.append(child->position());
    SetHint();
}

void HintManager::ShowHint(int id, const std::vector<int>& Startpos, int DiceTotal) {
    setSeat(id);
    setDie(DiceTotal);
    for (std::size_t i = 0; i < Startpos.size(); ++i) {
        // Line i is left as it was, so one from an earlier hint goes only with ClearHint.
        if (Startpos[i] == rules::yard) continue;
        CurvedLineRenderer& line = Lrs.at(i);
        line.linePositions.clear();
        // Both ends count: a 3 from index 10 takes cells 10 to 13. Way.at throws beyond home, so
        // the die has to fit each token.
        for (int step = 0; step <= DiceTotal; ++step)
            line.linePositions.append(game_[id].Way.at(Startpos[i] + step)->position);
        line.SetHint();
        line.show();
    }
}

void HintManager::ClearHint() {
    for (CurvedLineRenderer& line : Lrs) {
        line.hide();
        line.linePositions.resize(2);
    }
}

} // namespace marvolt
