/*
 * Brings the seats into line with the table record or a token list. A seat is either brought into
 * play, with its tokens handed to the board as listed positions, or taken out of play, with its
 * tokens sent to the yard. `SetMySeat` and `InBetWeen` read the users stored in the table, while
 * `SetTokens` reads positions from the message and the rest from those same users. The badges for
 * leaving and finishing are separate marks laid over that state.
 */
#include "ludo_online/board/Seating.h"

#include "ludo/seats/PlayerColor.h"
#include "ludo_online/OnlineTable.h"
#include "ludo_online/protocol/TableMessages.h"
#include "shell/App.h"

namespace marvolt {

void Seating::layEmptyTable() {
    SetColors();
    for (const int seat : allSeats) takeOutOfPlay(seat);
}

void Seating::SetColors() {
    table_.SetColors(table_.app.defaults.LASTCOLOR.get());
    if (!table_.kind.faces) return;
    for (const int place : allSeats) {
        const QString colour = PlayerColor::of(table_.UIPlayer.atPlace(place).colour()).name;
        table_.playerImages.at(place).show(art("ludo_online/round-token-" + colour));
    }
}

void Seating::SetMySeat() {
    table_.SetMySeat(table_.LOCALPLAYERID);
    table_.waitingRoom.joinProfiles.turnTo(table_.LOCALPLAYERID);

    for (const int seat : allSeats) {
        table_.waitingRoom.joinProfiles[seat].Parent.setVisible(isUsed(seat));
        // Depends on the size of the table alone: a used seat with nobody in play is taken off the
        // board below but stays available.
        if (isUsed(seat)) table_.Game[seat].ISAvailable = true;

        if (isUsed(seat) && table_.user(seat).inPlay()) {
            bringIntoPlay(seat);
            place(seat, table_.user(seat).tokens);
        } else {
            takeOutOfPlay(seat);
        }
    }
}

bool Seating::isUsed(int seat) const {
    const int players = table_.app.handOver.NoOfPlayer;
    // Three players take seats 0 to 2 and four take all of them. Any other number, such as 2,
    // gives the even seats 0 and 2.
    return players == 3 || players == 4 ? seat < players : seat % 2 == 0;
}

void Seating::InBetWeen() {
    for (const int seat : allSeats) {
        const OnlinePlayClasses::User& user = table_.user(seat);
        if (user.inPlay()) {
            bringIntoPlay(seat);
            place(seat, user.tokens);
            table_.UIPlayer[seat].SetLife(user.life);
        } else {
            takeOutOfPlay(seat);
        }

        // Only the last token is compared with home, and the test for an empty list must come
        // before `back()`. Giving up outranks a rank, so such a seat gets no rank badge.
        const bool gaveUp =
            user.is_left && user.is_done && !user.tokens.empty() && user.tokens.back() < rules::home;
        if (gaveUp)
            markAsOut(seat);
        else if (user.rank == 1 || user.rank == 2)
            markAsFinished(seat, user.rank);
    }
}

void Seating::SetTokens(const Json& node) {
    // If the list cannot be read, this throws before any seat is touched, and the previous
    // `tokensData` is kept.
    tokensData = messages::tokenList(node);

    for (const int seat : allSeats) {
        const OnlinePlayClasses::User& user = table_.user(seat);
        table_.UIPlayer[seat].txtPlayerName.setText(user.name);
        if (!user.inPlay()) {
            takeOutOfPlay(seat);
            continue;
        }

        bringIntoPlay(seat);
        table_.UIPlayer[seat].SetLife(user.life);
        const auto entry = std::ranges::find(tokensData, user.id, &TokenData::userId);
        // A seat that the list leaves out stays in play with its tokens where they are.
        if (entry == tokensData.end()) continue;
        for (Player_Ludo& token : table_.Game[seat].Player)
            table_.board.placeFromList(token, entry->tokenTiles.at(token.MyOwnID));
    }
}

// The server's record of the table, in the answer to a rejoin too, stands for the moves that it shows, as a
// token list does: an acknowledgement that it overtook walks nothing more.
void Seating::place(int seat, std::span<const int> positions) {
    for (Player_Ludo& token : table_.Game[seat].Player) {
        // The record may hold fewer positions than the seat has tokens; the tokens beyond its end
        // are left alone.
        if (token.MyOwnID < std::ssize(positions))
            table_.board.placeFromList(token, positions[token.MyOwnID]);
    }
}

void Seating::bringIntoPlay(int seat) {
    GameElements& elements = table_.Game[seat];
    elements.ISAvailable = true;
    elements.setTokensVisible(true);
    table_.UIPlayer[seat].Parent.show();
    // In the waiting room a newcomer may take the seat of one who left.
    if (!elements.ISWin) table_.UIPlayer[seat].LeftImage.hide();
}

void Seating::takeOutOfPlay(int seat) {
    GameElements& elements = table_.Game[seat];
    elements.setTokensVisible(false);
    elements.Dice.hide();
    table_.UIPlayer[seat].Parent.hide();
    table_.DeactivateTokensOfPlayer(seat);
    // Uses the plain `place`, not `placeFromList`: clearing a seat shows no move, so it must
    // neither count as a listed one nor leave a note that could absorb a later report.
    for (Player_Ludo& token : elements.Player) table_.board.place(token, rules::yard);
}

void Seating::markAsOut(int seat) {
    // A seat that is out stops being available, whereas a finished one keeps `ISAvailable` and is
    // marked by `ISWin`.
    table_.Game[seat].ISAvailable = false;
    table_.UIPlayer[seat].LeftImage.show();
    retire(seat);
}

void Seating::markAsFinished(int seat, int rank) {
    table_.Game[seat].ISWin = true;
    table_.UIPlayer[seat].showRank(rank);
    retire(seat);
}

void Seating::retire(int seat) {
    table_.UIPlayer[seat].Timertext.clear();
    table_.Game[seat].Dice.hide();
}

} // namespace marvolt
