#include "ludo_online/turn/MoveChoice.h"

#include "ludo_online/OnlineTable.h"

namespace marvolt {

void MoveChoice::begin() {
    begunIn_ = table_.turnVersion;
    withdraw();
    table_.hud.DeactivateCurrentPlayerDice(table_.LOCALPLAYERID);
    table_.restart(choosing_, LocalMoveProcess());
}

void MoveChoice::withdraw() {
    choosing_.stop();
    table_.DeactivateCurrentPlayerToken();
    table_.hud.DisableDiceSelectionButton();
}

Routine MoveChoice::LocalMoveProcess() {
    co_await seconds(0.05);
    co_await catchUp();
    table_.DiceValue = 0;

    const std::vector<int> movable = table_.movableTokens(table_.LOCALPLAYERID);
    if (table_.DiceArray.size() == 1 && movable.size() == 1) {
        const int die = table_.DiceArray.front();
        co_await seconds(0.5);
        if (!seat().Player[movable.front()].IsActive) co_return playByItself(movable.front(), die);
    } else if (std::ranges::none_of(seat().Player, &Player_Ludo::IsActive) && table_.GetSixOrOne() != -1) {
        co_return playByItself(0, table_.GetSixOrOne());
    }
    table_.ActivateTokensOfPlayer(table_.LOCALPLAYERID, movable);
}

/// A server may ask for the next move before it has acknowledged the last, or before that has been shown.
Routine MoveChoice::catchUp() {
    const Seconds givenUpAt = table_.clock().now() + 1;
    co_await until([&] { return !lastReport_.running() || table_.clock().now() >= givenUpAt; });
    co_await until([this] { return seat().indexes() == table_.board.positionsOf(table_.LOCALPLAYERID); });
}

void MoveChoice::playByItself(int number, int die) {
    if (table_.hud.CloseForMe(die)) DoAutoMoveAfterCallback(number, die);
}

bool MoveChoice::isOffered(int number) const {
    return number >= 0 && number < std::ssize(seat().Player) && seat().Player[number].interactable();
}

void MoveChoice::Action_MovePlayer(int index) {
    const std::vector<int>& dice = table_.DiceArray;
    if (!isOffered(index) || dice.empty()) return;
    table_.UIActivatedPlayer = index;

    const Player_Ludo& token = seat().Player[index];
    if (dice.size() == 1) {
        DoAutoMoveAfterCallback(index, dice.front(), [this] {
            table_.SkipButton.hide();
            table_.hud.DisableDiceHistory();
        });
    } else if (token.IsActive || table_.GetSixOrOne() == -1) {
        table_.chooser.open(token, dice);
    } else {
        Action_DButton_Move(table_.GetSixOrOne());
    }
}

void MoveChoice::Action_DButton_Move(int values) {
    const int number = table_.UIActivatedPlayer;
    if (std::ranges::count(table_.DiceArray, values) == 0) return;
    if (!isOffered(number) || !seat().Player[number].IsWalk(values) || !table_.hud.CloseForMe(values)) return;
    DoAutoMoveAfterCallback(number, values, [this] { table_.restart(choosing_, SkipCheck()); });
}

/// Offers the dice that are left, for a server that does not ask for each move.
Routine MoveChoice::SkipCheck() {
    co_await seconds(1.5);
    co_await catchUp();
    const std::vector<int> movable = table_.movableTokens(table_.LOCALPLAYERID);
    if (!movable.empty()) co_return table_.ActivateTokensOfPlayer(table_.LOCALPLAYERID, movable);
    table_.DiceArray.clear();
    table_.hud.DisableDiceSelectionButton();
    table_.hud.DisableDiceHistory();
}

void MoveChoice::DoAutoMoveAfterCallback(int number, int die, std::function<void()> doActionOnSuccess) {
    withdraw();
    lastReport_ = table_.start(report(number, die, std::move(doActionOnSuccess)));
    table_.countdown.StopTimer();
}

Routine MoveChoice::report(int number, int die, std::function<void()> doActionOnSuccess) {
    const int local = table_.LOCALPLAYERID;
    const int askedIn = table_.turnVersion;
    const Player_Ludo& token = seat().Player[number];
    const int listedMoves = table_.board.listedMoves(token);
    const Seconds deadline = table_.countdown.endsAt();
    const int sent = ++reportsSent_;
    const Json answer = co_await table_.requests.move(table_.room(), local, number, die, table_.DiceArray);

    // A refused move walks nothing, however late the refusal comes: the server's next word says where the
    // token stands. Within the turn the player may choose again, in the time that the turn had left.
    if (answer["status"].textOr() == "0") {
        const bool stillInTurn = askedIn == table_.turnVersion;
        if (stillInTurn) begin();
        table_.countdown.holdDeadline(deadline, stillInTurn);
        co_return;
    }
    // A token list that moved the token since the move was sent has shown it already; one that the server
    // sent before the move reached it still has the token where it was. Otherwise the token walks from where
    // it stands now, which an earlier move's late acknowledgement may have changed.
    const bool walks = table_.board.listedMoves(token) == listedMoves;
    if (walks) table_.board.MovePlayerAuto(number, die, local);
    if (askedIn != table_.turnVersion) {
        // The server asked for the next move before this acknowledgement came, and that choice was made from
        // where the token stood before. It is made again, unless a later move is on its way or the turn has
        // moved on.
        if (walks && sent == reportsSent_ && begunIn_ == table_.turnVersion) begin();
        co_return;
    }
    table_.RemoveDice(die);
    if (doActionOnSuccess) doActionOnSuccess();
}

GameElements& MoveChoice::seat() const {
    return table_.Game[table_.LOCALPLAYERID];
}

} // namespace marvolt
