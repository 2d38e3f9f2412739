// The one table behind both online scenes. The game server decides everything; the table asks to roll,
// reports the move that its player chose, and shows what it is told. This class holds the state that its
// parts share and routes the server's events to them.
#pragma once

#include "ludo/table/LudoTable.h"
#include "ludo_online/TableKind.h"
#include "ludo_online/board/BoardAnimator.h"
#include "ludo_online/board/Seating.h"
#include "ludo_online/protocol/TableRequests.h"
#include "ludo_online/reactions/Decorations.h"
#include "ludo_online/reactions/Reactions.h"
#include "ludo_online/session/ConnectionKeeper.h"
#include "ludo_online/session/TableSession.h"
#include "ludo_online/session/WaitingRoom.h"
#include "ludo_online/turn/MoveChoice.h"
#include "ludo_online/turn/TableHud.h"
#include "ludo_online/turn/TurnCountdown.h"
#include "ludo_online/turn/TurnEvents.h"

namespace marvolt {

class OnlineTable : public LudoTable {
    Q_OBJECT
    MARVOLT_MODEL(OnlineLudoTable)
    MARVOLT_WIDGET(marvolt::Text, txtroomcode)
    /// The prize.
    MARVOLT_WIDGET(marvolt::Text, txtRoomAmount)
    MARVOLT_WIDGET(marvolt::Panel, JoinfaliedUI)
    MARVOLT_WIDGET(marvolt::Text, txtJoinfaliedInfo)
    MARVOLT_EXPOSE(marvolt::WaitingRoom, waitingRoom)
    MARVOLT_EXPOSE(marvolt::Reactions, reactions)
    MARVOLT_EXPOSE(marvolt::TigerAndMonkeyAnimation, animals)
    MARVOLT_EXPOSE(marvolt::Bezier_Spline, vine)

public:
    OnlineTable(App& app, const TableKind& kind);
    void begin() override;

    void SubscribeEvent();
    void UnSubscribeEvent() { handlers_.clear(); }

    void DiceThrow(int index) override { countdown.DiceThrow(index); }
    void Action_MovePlayer(int index) override { choice.Action_MovePlayer(index); }
    void Action_DButton_Move(int values) override { choice.Action_DButton_Move(values); }
    /// Charges the seat in turn on this device alone and stops the table's routines. No button is bound to
    /// it.
    void Action_Skip() override;
    void Action_Exit_Yes() override { session.leave(); }

    void ReplaceDiceArray(const Json& array);
    /// Takes the first die of this value from the pending list, if there is one.
    void RemoveDice(int diceValue);
    /// The server has said anew how the turn stands: what was on offer, and what an answer still under way
    /// would say about the dice, is out of date.
    void supersedeTurn();

    void ActivateTokensOfPlayer(int indexOfPlayer, const std::vector<int>& tokenIndexes);
    void DeactivateTokensOfPlayer(int indexOfPlayer);
    void DisableTokensOfPlayer(int indexOfPlayer);
    void DeactivateCurrentPlayerToken() { DeactivateTokensOfPlayer(LOCALPLAYERID); }
    // These pass over the seats that are not in play.
    void DeactiveTokensOfPlayer(int playerId);
    void DeactivateAllPlayerToken();
    void DeactivateOtherPlayerToken(int currentPlayer);
    void DeactivateOtherPlayerToken() { DeactivateOtherPlayerToken(LOCALPLAYERID); }

    /// The answer comes as "tokenList".
    void RequestForTokenList();
    /// Applies the token list in Assets/Temp.json, if there is such a file.
    void TestingTokenMech();

    // Only once the table has been joined.
    OnlinePlayClasses::User& user(int seat) { return rootObject->table.users.at(seat); }
    const QString& room() const { return rootObject->table.room; }

    bool isLocalTurn() const { return CurrentTurn == LOCALPLAYERID; }

    const TableKind& kind;
    /// The joined table; nothing until a join or a rejoin has been accepted.
    std::optional<OnlinePlayClasses::RootObject> rootObject;
    /// Cleared while the app is in the background, until the rejoin is answered.
    bool IsJoinSuccess = false;
    bool ISSeated = false;
    /// "startGame" has come; a rejoin does not set it.
    bool ISGameStarted = false;
    int LastTurn = 0;
    /// Counts the calls of `supersedeTurn`.
    int turnVersion = 0;

    TableRequests requests{app};
    WaitingRoom waitingRoom{*this};
    TableHud hud{*this};
    BoardAnimator board{*this};
    Seating seating{*this};
    TurnCountdown countdown{*this};
    MoveChoice choice{*this};
    TurnEvents events{*this};
    TableSession session{*this};
    ConnectionKeeper connection{*this};
    Reactions reactions{*this};
    TigerAndMonkeyAnimation animals;
    Bezier_Spline vine{this};

private:
    void on(const QString& event, std::function<void(const Json&)> handler);

    std::vector<Subscription> handlers_;
};

/// Money tables and private rooms.
class OnLineGameManager : public OnlineTable {
public:
    explicit OnLineGameManager(App& app) : OnlineTable(app, fourTokenKind) {}
};

/// The quick match.
class TwoTokenGame : public OnlineTable {
public:
    explicit TwoTokenGame(App& app) : OnlineTable(app, twoTokenKind) {}

    static bool ISAtCheckPoint(int id) { return BoardAnimator::ISSafe(id); }
    /// Only takes its time; the bounce is `CheerAnim`'s.
    static Routine WinningAnimation(Player_Ludo& token, int seat);
    /// Takes one entry out of `RandomNum`; nothing when it is empty.
    std::optional<int> PickOneRandomNum();

    std::vector<int> RandomNum;
};

} // namespace marvolt
