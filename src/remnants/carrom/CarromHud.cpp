/*
 * Redraws the match labels from events. The constructor subscribes to the score and turn events,
 * and the handlers for score, turn and match end read the current values back from ScoreManager
 * and Manager. Player names go from the input fields to the labels, and from there to the result
 * screen.
 */
#include "remnants/carrom/CarromHud.h"

namespace marvolt::remnants::carrom {

UIManager::UIManager(App& app, Manager& manager, ScoreManager& score, const Settings& settings)
    : Owner(app.clock), app_(app), manager_(manager), score_(score), settings_(settings) {
    listen(score.ScoreUpdated, [this] { UpdateScoreUI(); });
    listen(score.MatchOver, [this](int playerID) { MatchOver(playerID); });
    listen(manager.ChangeTurnEvent, [this] { UpdateTurn(); });
    listen(manager.OnFoul, [this](SceneObject* player) { Foul(player); });
    doneBtn.onClick = [this] { OnClick_DoneBtn(); };

    // No turn event has arrived yet, so the first turn is drawn by hand.
    UpdateTurn();
    if (settings.isPracticeMode) PracticeMode_HideUI();
}

void UIManager::UpdateTurn() {
    const bool isPlayer1 = manager_.whosTurn == 1;
    playerTurnText.setText("Player " + manager_.getActiveTurn() + " Turns.");
    slider.rotation = isPlayer1 ? sliderP1.rotation : QVector3D(0, 0, 180);
    if (settings_.rePositionHUD) topBar = isPlayer1 ? topBarP1 : topBarP2;
}

void UIManager::UpdateScoreUI() {
    player1Score.setText(QString::number(score_.PlayerOneScore));
    player2Score.setText(QString::number(score_.PlayerTwoScore));
    // The leading zero is fixed text, so a count of 3 reads "03 / 08".
    p1_PieceCount.setText(QString("0%1 / 08").arg(score_.whitePotted));
    p2_PieceCount.setText(QString("0%1 / 08").arg(score_.blackPotted));
}

void UIManager::MatchOver(int /*playerID*/) {
    // Points decide, not pieces. Player 1 with six potted has 30, but after a reduceScore of 10
    // loses with 20 to player 2's five pieces and 25.
    const int one = score_.PlayerOneScore;
    const int two = score_.PlayerTwoScore;
    if (one == two) {
        winnerName.setText("D R A W");
        looserName.setText("D R A W");
    } else {
        winnerName.setText(one > two ? Getplayer1Name() : Getplayer2Name());
        looserName.setText(one > two ? Getplayer2Name() : Getplayer1Name());
        winnerScore.setText(QString::number(std::max(one, two)));
        looserScore.setText(QString::number(std::min(one, two)));
    }
    winLoseScreen.show();
}

void UIManager::PracticeMode_HideUI() {
    // The texts stay in place, so UpdateScoreUI can go on writing to them.
    for (Text* text : {&player2Score, &p2_PieceCount, &player2Name}) text->setOpacity(0);
}

void UIManager::PieceBackonBoard(const Piece& piece) const {
    app_.log.write("Piece " + piece.objectName() + " is back on board due to FOUL");
}

void UIManager::OnClick_DoneBtn() {
    player1Name.setText(player1TF.text());
    player2Name.setText(player2TF.text());
}

} // namespace marvolt::remnants::carrom
