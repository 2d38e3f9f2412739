// What a carrom match shows around its board.
#pragma once

#include "remnants/carrom/Manager.h"
#include "remnants/carrom/Screens.h"

namespace marvolt::remnants::carrom {

/// A rectangle's place within its parent.
struct RectLayout {
    QPointF anchoredPosition;
    QSizeF size;
    QVector3D rotation;
    QPointF anchorMin, anchorMax;

    bool operator==(const RectLayout&) const = default;
};

// Keeps references to the app, manager, score and settings, so all four must outlive it.
class UIManager : public Owner {
public:
    UIManager(App& app, Manager& manager, ScoreManager& score, const Settings& settings);

    void UpdateTurn();
    void UpdateScoreUI();
    /// The higher score wins, whoever potted the last piece.
    void MatchOver(int playerID);
    // The player is ignored: either one's foul shows the same toast.
    void Foul(const SceneObject*) { toast.ShowToast("FOUL"); }
    void PracticeMode_HideUI();
    void PieceBackonBoard(const Piece& piece) const;
    void OnClick_DoneBtn();

    // Reads the label, so a name still being typed is not returned until doneBtn is clicked.
    QString Getplayer1Name() const { return player1Name.text(); }
    QString Getplayer2Name() const { return player2Name.text(); }

    Text playerTurnText;
    RectLayout slider, sliderP1;
    // UpdateTurn copies one of the two side layouts into topBar, anchors and size included.
    RectLayout topBar, topBarP1, topBarP2;
    Text player1Score, player2Score, p1_PieceCount, p2_PieceCount, player1Name, player2Name;
    Panel winLoseScreen;
    Text winnerName, looserName, winnerScore, looserScore;
    Input player1TF, player2TF;
    Button doneBtn;
    Node MainScreen;
    Toast toast{clock()};

private:
    App& app_;
    Manager& manager_;
    ScoreManager& score_;
    // A reference, so a changed rePositionHUD counts from the next UpdateTurn, whereas
    // isPracticeMode is read once, in the constructor.
    const Settings& settings_;
};

} // namespace marvolt::remnants::carrom
