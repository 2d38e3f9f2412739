// An online table whose server is the test: it answers and announces what it likes, when it likes.
#pragma once

#include "Testing.h"
#include "ludo_online/OnlineTable.h"
#include "support/Phone.h"

namespace marvolt::testing {

// Ties a phone to a server in the same process, both run by one simulated clock, so tests have to
// advance the world for anything to arrive. Requests pile up in asked until answer() takes them
// out, which lets a test reply late or not at all.
class ScriptedTable : public ::testing::Test {
protected:
    using Numbers = std::vector<int>;
    using Request = backend::SocketIoServer::Request;

    static constexpr int me = 2;
    static constexpr int rival = 0;

    ScriptedTable() {
        phone.network.acceptor = [this](const QString&, std::unique_ptr<Link> link) {
            server.accept(std::move(link));
        };
        // A reconnection brings a new socket id, and tell() must write to the newest one.
        connections_ = server.connected.subscribe([this](backend::SocketId socket) { socket_ = socket; });
        for (const char* event : {"join", "joinTable", "joinPublicTabel", "join_previous", "dice_rolled",
                                  "move_made", "send_emoji", "leaveTable", "go_in_background", "ping"}) {
            server.on(event, [this, event = QString(event)](const Request& request) {
                asked[event].push_back(request);
                // A ping answered here stays in the queue as well, so sent() can still read it.
                if (event == "ping" && answersPings) request.answer(Json::object());
            });
        }
        app().defaults.AUTH_KEY.set("key");
        app().handOver = {.RoomCode = "812", .QuickTokens = 4};
        app().socket.connect();
        world.advance(1);
    }

    /// JSON with single quotes.
    static Json json(QByteArray text) { return Json::parse(text.replace('\'', '"')); }

    /// The record of a table for two, with further members for its root.
    static Json record(const QByteArray& more = "", const QByteArray& mine = "[-1,-1,-1,-1]",
                       const QByteArray& theirs = "[-1,-1,-1,-1]") {
        // The index in users is the seat: theirs goes to seat 0 and mine to seat 2, with empty
        // objects for the seats between and after. Text in more has to end with a comma, because
        // it is pasted in front of the table.
        return json("{'status':1,'room':'812','position':2," + more +
                    "'table':{'room':'812','room_fee':50,'no_of_players':2,'current_turn':2,'users':["
                    "{'id':'b','name':'Bala','is_active':true,'life':3,'tokens':" +
                    theirs +
                    "},{},"
                    "{'id':'a','name':'Asha','is_active':true,'life':3,'tokens':" +
                    mine + "},{}]}}");
    }

    /// Opens the scene and waits for its first request.
    void open(int scene = SceneNumber::fourTokenTable) {
        app().hud.ShowHud("Loading...");
        table = &phone.open<OnlineTable>(scene);
        world.advance(2.25);
    }

    void startGame(const QByteArray& mine, const QByteArray& theirs = "[-1,-1,-1,-1]",
                   int scene = SceneNumber::fourTokenTable) {
        open(scene);
        answer("joinTable", record());
        // The join was answered with all tokens in the yard; the positions asked for come only
        // with this event.
        server.emit(socket_, "startGame", record("", mine, theirs));
        world.advance(0.2);
    }

    /// Sends an event of the joined room, unless it names another. No time passes.
    void tell(const QString& event, const QByteArray& members) {
        Json message = json('{' + members + '}');
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(message.isObject()) << members.toStdString();
        // A room that is given stays as it is, even as a number, so that a test can send one that
        // does not match.
        if (!message.has("room")) message.set("room", "812");
        server.emit(socket_, event, message);
    }

    static QByteArray tokens(const QByteArray& userId, const QByteArray& positions) {
        return "'tokens':[{'user_id':'" + userId + "','tokens':" + positions + "}]";
    }

    void askForMove(const QByteArray& dice) {
        tell("make_move", "'position':2,'dices_rolled':" + dice);
        world.advance(0.6);
    }

    /// Answers the oldest open request of this kind.
    void answer(const QString& event, const Json& reply = Json::object()) {
        // The first step lets a request that was just made reach the server, the second lets the
        // reply reach the table. Two open requests of one kind are answered in the order in which
        // they came.
        world.advance(0.02);
        ASSERT_FALSE(asked[event].empty()) << event.toStdString();
        asked[event].front().answer(reply);
        asked[event].pop_front();
        world.advance(0.02);
    }

    /// The payload of the newest open request of this kind; missing when there is none.
    Json sent(const QString& event) {
        world.advance(0.02);
        return asked[event].empty() ? Json() : asked[event].back().payload;
    }

    Player_Ludo& token(int seat, int number) { return table->Game[seat].Player[number]; }

    Numbers offered() {
        Numbers numbers;
        for (const Player_Ludo& each : table->Game[me].Player) {
            if (each.interactable()) numbers.push_back(each.MyOwnID);
        }
        return numbers;
    }

    /// The cells on which the seat's tokens are drawn, once everything has been shown.
    Numbers settled(int seat) {
        // Three views have to agree: the cells found from the drawn coordinates, the seat's own
        // indexes, and the tokens listed on each cell of its way. The cell check starts at 0, so
        // it leaves out the yard, which is -1. The call takes at least 3 s of game time, so check
        // whatever hangs on the turn's clock before it.
        EXPECT_TRUE(world.advanceUntil([this] { return table->board.atRest(); }));
        world.advance(3);
        Numbers cells;
        for (const Player_Ludo& each : table->Game[seat].Player)
            cells.push_back(each.indexAt(each.x(), each.y()));
        EXPECT_EQ(cells, table->Game[seat].indexes());
        for (int index = 0; index <= rules::home; ++index) {
            EXPECT_EQ(std::ranges::count(table->Game[seat].Way[index]->Players, seat, &Player_Ludo::PlayerID),
                      std::ranges::count(cells, index));
        }
        return cells;
    }

    App& app() { return phone.app(); }
    QString overlay() { return app().hud.Hud.visible() ? app().hud.HudMessage.text() : ""; }
    // Counts from the start of the test, not from the last call.
    qsizetype heard(const QString& clip) { return phone.audio.played.count(clip); }

    World world;
    // Members are destroyed in reverse order, so the phone, whose acceptor uses the server, goes
    // before it.
    backend::SocketIoServer server{world.core().clock};
    Phone phone{world};
    OnlineTable* table = nullptr;
    std::map<QString, std::deque<Request>> asked;
    bool answersPings = true;

private:
    backend::SocketId socket_ = 0;
    Subscription connections_;
};

} // namespace marvolt::testing
