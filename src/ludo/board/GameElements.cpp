/*
 * Builds the cells that the tokens of a seat walk on. SharedTrack makes the common cells once, and
 * every seat points its Way at them and adds cells of its own for the rest, so seats that meet on
 * a cell see the same token lists. The seats keep bare pointers into the track, which therefore
 * has to outlive them.
 */
#include "ludo/board/GameElements.h"

namespace marvolt {

SharedTrack::SharedTrack() {
    for (int place = 0; place < rules::seatCount; ++place) {
        for (int index = 0; index < rules::trackLength / rules::seatCount; ++index)
            cells.at(*rules::trackCell(place, index)) = {layout::pathCell(place, index),
                                                         rules::isSafe(index)};
    }
}

GameElements::GameElements(int place, QObject* parent, Clock& clock, SharedTrack& track, int tokenCount)
    : QObject(parent) {
    setNumber(place);
    Dice.hide();
    // A deque leaves its elements where they are when it grows, and the cells hold plain pointers
    // to these tokens.
    for (int token = 0; token < tokenCount; ++token) Player.emplace_back(clock, this, place, token);

    for (int index = 0; index <= rules::home; ++index) {
        if (const auto shared = rules::trackCell(place, index)) {
            Way.at(index) = &track.cells.at(*shared);
        } else {
            // The first index past the shared track takes entry 0, and home takes the last. No
            // other seat's path comes here, so these cells count as free from capture.
            Way.at(index) = &ownCells_.at(index - rules::lastTrackIndex - 1);
            *Way.at(index) = {layout::pathCell(place, index), true};
        }
    }
}

std::vector<int> GameElements::indexes() const {
    std::vector<int> indexes(Player.size());
    std::ranges::transform(Player, indexes.begin(), &Player_Ludo::Index);
    return indexes;
}

void GameElements::setTokensVisible(bool visible) {
    for (Player_Ludo& token : Player) token.setVisible(visible);
}

} // namespace marvolt
